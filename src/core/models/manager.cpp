#include "models/manager.h"

Manager& Manager::instance() {
    static Manager manager;
    return manager;
}
