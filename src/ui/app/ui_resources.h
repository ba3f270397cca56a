#pragma once

// Registers the bundled pictures and icons. The resources live in a static library, so the
// linker keeps them only when something calls this; main() and test programs do, once.
void initUiResources();
