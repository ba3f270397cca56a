/*
 * Turns the command line into a ServiceOptions value or an OptionError carrying an exit code and
 * message. Checks run in a fixed order: unknown options, help and version, stray positional
 * arguments and the four required options come before any value is read. Each value is then
 * validated in turn, and parsing returns on the first problem. Numeric options share one range
 * check, and repeated --fault values are each parsed into a rule.
 */
#include "service_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <optional>

namespace {
// Accepts only text that parses as a whole 64-bit integer within min..max inclusive; empty text
// fails the parse. For the port, "70000" parses but exceeds 65535 and yields nullopt.
std::optional<qint64> positive(const QString& text, qint64 min, qint64 max) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < min || value > max)
        return std::nullopt;
    return value;
}

// Exit code 2 marks a usage error, as against 0 for help and version output.
OptionError bad(const QString& message) {
    return {2, message};
}
} // namespace

std::variant<ServiceOptions, OptionError> ServiceOptions::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Stand-in design service for running and testing Zentrik."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption port(QStringLiteral("port"), "Port to listen on (0: any free port).", "N");
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     "Directory of the SQLite data file (created if needed).", "DIR");
    const QCommandLineOption cert(QStringLiteral("cert"), "Server certificate (PEM).", "FILE");
    const QCommandLineOption key(QStringLiteral("key"), "Private key of the certificate (PEM).", "FILE");
    const QCommandLineOption bind(QStringLiteral("bind"), "Address to listen on (default 127.0.0.1).", "ADDR",
                                  "127.0.0.1");
    const QCommandLineOption journal(QStringLiteral("journal"), "Append one JSON line per request to FILE.",
                                     "FILE");
    const QCommandLineOption fault(QStringLiteral("fault"),
                                   "Staged misbehaviour, [METHOD ]PATH=ACTION[,ACTION...].", "SPEC");
    const QCommandLineOption seed(QStringLiteral("seed"), "JSON list of accounts to create if absent.",
                                  "FILE");
    const QCommandLineOption localAccount(QStringLiteral("local-account"),
                                          "Make sure an admin account NAME exists.", "NAME");
    const QCommandLineOption resetLocal(QStringLiteral("reset-local-password"),
                                        "Give the local account a new password.");
    const QCommandLineOption guestCode(QStringLiteral("guest-code"),
                                       "Access code of the guest flow (default qevt83).", "CODE", "qevt83");
    const QCommandLineOption tokenTtl(QStringLiteral("token-ttl"),
                                      "Lifetime of bearer tokens (default 43200).", "SECONDS", "43200");
    const QCommandLineOption maxBody(QStringLiteral("max-body"),
                                     "Largest request body accepted (default 64 MiB).", "BYTES", "67108864");
    parser.addOptions({port, dataDir, cert, key, bind, journal, fault, seed, localAccount, resetLocal,
                       guestCode, tokenTtl, maxBody});

    if (!parser.parse(arguments))
        return bad(parser.errorText());
    // Checked before the required options, so --help works without --port, --data-dir, --cert or
    // --key.
    if (parser.isSet(help))
        return OptionError{0, parser.helpText()};
    if (parser.isSet(version))
        return OptionError{0, QCoreApplication::applicationName() + ' ' +
                                  QCoreApplication::applicationVersion()};
    if (!parser.positionalArguments().isEmpty())
        return bad("unexpected argument " + parser.positionalArguments().first());
    // port, data-dir, cert and key have no defaults, so each must be given; the message names the
    // first missing one by its long name.
    for (const QCommandLineOption* required : {&port, &dataDir, &cert, &key}) {
        if (!parser.isSet(*required))
            return bad("--" + required->names().first() + " is required");
    }

    ServiceOptions options;
    const auto portValue = positive(parser.value(port), 0, 65535);
    if (!portValue)
        return bad("--port must be 0..65535");
    options.port = static_cast<quint16>(*portValue);
    options.dataDir = parser.value(dataDir);
    options.certFile = parser.value(cert);
    options.keyFile = parser.value(key);
    // setAddress takes only a literal IPv4 or IPv6 address, so a host name such as localhost is
    // rejected here rather than resolved.
    if (!options.bind.setAddress(parser.value(bind)))
        return bad("--bind is not an IP address: " + parser.value(bind));
    options.journalFile = parser.value(journal);
    // --fault may be repeated; rules keep command-line order, and one bad spec rejects the whole
    // command line with the rule parser's error text.
    for (const QString& spec : parser.values(fault)) {
        QString error;
        std::optional<FaultRule> rule = FaultRule::parse(spec, &error);
        if (!rule)
            return bad("--fault '" + spec + "': " + error);
        options.faults.push_back(std::move(*rule));
    }
    options.seedFile = parser.value(seed);
    options.localAccount = parser.value(localAccount);
    options.resetLocalPassword = parser.isSet(resetLocal);
    if (options.resetLocalPassword && options.localAccount.isEmpty())
        return bad("--reset-local-password needs --local-account");
    options.guestCode = parser.value(guestCode);
    // The option has a default, so this only catches an explicit empty value such as
    // --guest-code=.
    if (options.guestCode.isEmpty())
        return bad("--guest-code must not be empty");
    // The upper bound is ten years of 365 days: 10 × 365 × 24 × 3600 = 315,360,000 seconds.
    const auto ttl = positive(parser.value(tokenTtl), 1, 10LL * 365 * 24 * 3600);
    if (!ttl)
        return bad("--token-ttl must be a positive number of seconds");
    options.tokenLifetime = std::chrono::seconds(*ttl);
    // 1LL << 40 caps the body at 1,099,511,627,776 bytes (1 TiB); the default 67108864 is 64 MiB.
    const auto body = positive(parser.value(maxBody), 1, 1LL << 40);
    if (!body)
        return bad("--max-body must be a positive number of bytes");
    options.maxBody = *body;
    return options;
}
