// A development program to try the shared search dialog on a database by hand:
//   norva-search [--db CONNINFO] [--result N] "select ..."
// It prepares a session as the host does, starts the library on it, opens the word search over the
// statement and prints the chosen row's column (nothing after Cancel).
#include "HostSession.h"
#include "framework/search/TF_PesquisaGlobal5.h"
#include "plugin/Library.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Opens the search dialog over a statement."));
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("libpq connection string"),
                                QStringLiteral("conninfo"));
    const QCommandLineOption result(QStringLiteral("result"), QStringLiteral("column returned (from 1)"),
                                    QStringLiteral("n"), QStringLiteral("1"));
    parser.addOptions({db, result});
    parser.addPositionalArgument(QStringLiteral("sql"), QStringLiteral("the statement to list"));
    parser.addHelpOption();
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(1);

    QString problem;
    HostSession session;
    if (!session.connect(parser.value(db), problem) || !session.prepare(QStringLiteral("1"), problem)) {
        QTextStream(stderr) << "norva-search: " << problem << Qt::endl;
        return 1;
    }
    Library::Startup();
    Library::DBSync(session.handle());
    int status = 0;
    try {
        const QVariant chosen = F_PesquisaGlobal5->Open(parser.positionalArguments().first(),
                                                        parser.value(result).toInt(), 1, 3, pgWordSearch, {});
        if (!chosen.isNull())
            QTextStream(stdout) << chosen.toString() << Qt::endl;
    } catch (const std::exception& e) {
        QTextStream(stderr) << "norva-search: " << QString::fromUtf8(e.what()) << Qt::endl;
        status = 1;
    }
    Library::LibExit();
    Library::Unload();
    return status;
}
