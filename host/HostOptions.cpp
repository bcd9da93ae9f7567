/*
 * Turns the command line into the fields of HostOptions, or into a problem text that ends with the
 * usage line. Parsing and the check for stray arguments come before the first assignment, so those
 * failures leave the options untouched. A bad --quit-after value is found last, when the other
 * fields have already been set, so callers must not use the options after a false return.
 */
#include "HostOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

QString HostOptions::usage() {
    return QStringLiteral(
        "usage: norva-host [--db CONNINFO] [--plugin-file FILE] [--company N] [--language 1|2|3]"
        " [--user NAME] [--password TEXT] [--server NAME] [--non-modal] [--quit-after SECONDS]");
}

bool HostOptions::parse(const QStringList& arguments, QString& problem) {
    QCommandLineParser parser;
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("libpq connection string"),
                                QStringLiteral("conninfo"));
    const QCommandLineOption plugin(QStringLiteral("plugin-file"), QStringLiteral("plug-in library"),
                                    QStringLiteral("file"));
    const QCommandLineOption company(QStringLiteral("company"), QStringLiteral("DEFAULT COMPANY"),
                                     QStringLiteral("code"));
    const QCommandLineOption languageOption(QStringLiteral("language"), QStringLiteral("LANGUAGE"),
                                            QStringLiteral("n"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("USER NAME"),
                                  QStringLiteral("name"));
    const QCommandLineOption passwordOption(QStringLiteral("password"), QStringLiteral("PASSWORD"),
                                            QStringLiteral("text"));
    const QCommandLineOption server(QStringLiteral("server"), QStringLiteral("SERVER NAME"),
                                    QStringLiteral("name"));
    const QCommandLineOption quitAfter(QStringLiteral("quit-after"),
                                       QStringLiteral("close every window after N seconds"),
                                       QStringLiteral("seconds"));
    const QCommandLineOption nonModal(QStringLiteral("non-modal"),
                                      QStringLiteral("open the list as a normal window"));
    parser.addOptions(
        {db, plugin, company, languageOption, user, passwordOption, server, nonModal, quitAfter});
    // parse() reports errors through its return value, where process() would end the program
    // itself. It takes the first entry of the list as the program name and skips it.
    if (!parser.parse(arguments)) {
        problem = parser.errorText() + u'\n' + usage();
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        problem =
            QStringLiteral("unexpected argument %1\n").arg(parser.positionalArguments().first()) + usage();
        return false;
    }
    // Not given, this is empty, and libpq then falls back on its environment variables and
    // defaults.
    connectionString = parser.value(db);
    // The default is resolved from the executable's directory, not the working directory, so a
    // QCoreApplication must exist before this call.
    pluginPath = parser.isSet(plugin) ? parser.value(plugin)
                                      : QDir(QCoreApplication::applicationDirPath())
                                            .filePath(QStringLiteral("../src/plugin/libnorva_devolucao.so"));
    // Tested with isSet because value() would replace the default "1" with an empty text when the
    // option is missing.
    if (parser.isSet(company))
        defaultCompany = parser.value(company);
    if (parser.isSet(languageOption))
        language = parser.value(languageOption);
    // User, password and server stay empty when not given; HostSession::writeHandOver reads that
    // as a request for the connection's own values.
    userName = parser.value(user);
    password = parser.value(passwordOption);
    serverName = parser.value(server);
    modal = !parser.isSet(nonModal);
    if (parser.isSet(quitAfter)) {
        bool ok = false;
        quitAfterSeconds = parser.value(quitAfter).toInt(&ok);
        // Zero is refused although the field uses it for "never"; leaving the option out is the
        // way to ask for that. Texts such as "abc" or "1.5" fail the conversion.
        if (!ok || quitAfterSeconds <= 0) {
            problem = QStringLiteral("--quit-after takes a number of seconds\n") + usage();
            return false;
        }
    }
    return true;
}
