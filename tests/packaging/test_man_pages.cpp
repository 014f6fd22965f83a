// The man pages against the programs' own help, read from the built
// programs: every command, option, exit status and fault mode the help
// names has its place in the page.
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "ProgramRun.h"

namespace {

// The page as text: requests keep their arguments, font changes and
// escapes go.
QString ManText(const QString& page)
{
    QStringList lines;
    for (QString line : ReadText(SourcePath(QStringLiteral("data/man/") + page)).split(u'\n')) {
        if (line.startsWith(u'.')) {
            // The request's name goes and its arguments stay, without quotes: .B "one two"
            // becomes: one two. A request without arguments leaves an empty line.
            const qsizetype space = line.indexOf(u' ');
            line = space < 0 ? QString() : line.mid(space + 1).remove(u'"');
        }
        // A font change is written \fB, \f(CW or \f[BI]. The long forms stand first in the
        // pattern: tried first, the single character would take only the bracket and leave the
        // font's name in the text.
        line.remove(QRegularExpression(QStringLiteral(R"(\\f(\(..|\[[^]]*\]|.))")));
        // Pages write a hyphen as \-, and options can be found only after it is a plain one:
        // \fB\-\-port\fR is \-\-port after the line above and --port after this one.
        line.replace(QLatin1String("\\-"), QLatin1String("-")).remove(QLatin1String("\\&"));
        lines << line;
    }
    return lines.join(u'\n');
}

// The text of one section (.SH NAME up to the next .SH) of the page.
QString ManSection(const QString& page, const QString& name)
{
    const QString source = ReadText(SourcePath(QStringLiteral("data/man/") + page));
    // Finds the first heading that begins with the name. Unlike ManText, this function works on
    // the raw source, because the .SH lines are what marks the borders of a section.
    const qsizetype start = source.indexOf(QStringLiteral(".SH ") + name);
    if (start < 0)
        return {};
    // Starts one character on and asks for a line break first, so the heading just found cannot
    // match. For the last section nothing is found, and the length -1 below takes everything to
    // the end.
    const qsizetype end = source.indexOf(QLatin1String("\n.SH "), start + 1);
    QString section = source.mid(start, end < 0 ? -1 : end - start);
    section.remove(QRegularExpression(QStringLiteral(R"(\\f(\(..|\[[^]]*\]|.))")));
    return section.replace(QLatin1String("\\-"), QLatin1String("-"));
}

// The subsection headings (.SS) of the page, as text.
QStringList ManSubsections(const QString& page)
{
    QStringList headings;
    const QString source = ReadText(SourcePath(QStringLiteral("data/man/") + page));
    for (QString line : source.split(u'\n')) {
        if (!line.startsWith(QLatin1String(".SS ")))
            continue;
        line = line.mid(4).remove(u'"');
        line.remove(QRegularExpression(QStringLiteral(R"(\\f(\(..|\[[^]]*\]|.))")));
        headings << line.replace(QLatin1String("\\-"), QLatin1String("-"));
    }
    return headings;
}

// A hyphen counts as part of a word here, which \b would not do. So --port is not found inside
// --port-name, nor 64 inside 640. The word is escaped, so its characters have no meaning as a
// pattern.
bool HasWord(const QString& text, const QString& word)
{
    return QRegularExpression(QStringLiteral(R"((?<![\w-]))") + QRegularExpression::escape(word) +
                              QStringLiteral(R"((?![\w-]))"))
        .match(text)
        .hasMatch();
}

// Options as the help writes them: -o, --port; not the placeholder of
// "--option=VALUE".
QSet<QString> OptionsIn(const QString& help)
{
    QSet<QString> options;
    // The look-behind keeps hyphens inside words out: "day-of-week" gives no option "-of-week". Of
    // "--port=NAME" only "--port" is captured, and the set holds an option once, however often the
    // help names it.
    const QRegularExpression option(QStringLiteral(R"((?<![\w-])(--?[a-z][a-z-]*))"));
    for (const QRegularExpressionMatch& match : option.globalMatch(help))
        options << match.captured(1);
    options.remove(QStringLiteral("--option"));
    return options;
}

const QString Kvr = QStringLiteral("tools/kvr/kvr");

// The answer is empty when the program fails, so callers have to check that there is text before
// trusting a search that finds nothing missing.
QString KvrHelp(const QStringList& arguments)
{
    return RunForOutput(BuiltPath(Kvr), arguments);
}

// The commands of the overview's "Commands:" list, each once.
QStringList KvrCommands()
{
    QStringList commands;
    bool inList = false;
    // Reading starts after the line "Commands:" and stops at the first empty line, so indented
    // lines elsewhere in the help are not taken for commands.
    for (const QString& line : KvrHelp({QStringLiteral("--help")}).split(u'\n')) {
        if (line == QLatin1String("Commands:")) {
            inList = true;
            continue;
        }
        if (inList && line.isEmpty())
            break;
        // Exactly two spaces and then a small letter: a continuation line, indented further, does
        // not match. A command with several lines is kept once, at its first place.
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^  ([a-z][a-z-]*)")).match(line);
        if (inList && match.hasMatch() && !commands.contains(match.captured(1)))
            commands << match.captured(1);
    }
    return commands;
}

// The numbers after an "Exit status:" of a help text.
QSet<QString> ExitStatuses(const QString& help)
{
    QSet<QString> statuses;
    const qsizetype start = help.indexOf(QLatin1String("Exit status:"));
    if (start < 0)
        return statuses;
    const QRegularExpression number(QStringLiteral(R"(\b(\d+)\b)"));
    // Every whole number from the heading to the end of the help counts as a status. Text put
    // after that list must therefore hold no other numbers, or the page would be asked to list
    // them too.
    for (const QRegularExpressionMatch& match : number.globalMatch(help.mid(start)))
        statuses << match.captured(1);
    return statuses;
}

} // namespace

class TestManPages : public QObject
{
    Q_OBJECT

private slots:
    // Backs up the tests below, which loop over the commands: with an empty list
    // everyKvrCommandHasItsSection would pass without having compared anything.
    void helpReadsAtAll()
    {
        QVERIFY(KvrCommands().size() >= 10);
        QVERIFY(KvrCommands().contains(QStringLiteral("download")));
    }

    // The programs are run here, while the table is built, and each row carries the finished help
    // text. Each command of kvr gets a row of its own, so a failure names the command.
    void everyOptionHasItsPlace_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("help");
        QTest::newRow("kelvora") << "kelvora.1"
                                 << RunForOutput(BuiltPath(QStringLiteral("src/app/kelvora")), {"--help"});
        QTest::newRow("kelvora-metersim")
            << "kelvora-metersim.1"
            << RunForOutput(BuiltPath(QStringLiteral("tools/metersim/kelvora-metersim")), {"--help"});
        QTest::newRow("kvr") << "kvr.1" << KvrHelp({QStringLiteral("--help")});
        for (const QString& command : KvrCommands())
            QTest::newRow(qPrintable("kvr " + command)) << "kvr.1" << KvrHelp({command, QStringLiteral("--help")});
    }
    // Works in one direction: what the help names must be in the page, while an option found only
    // in the page is not reported. All missing options are collected first, so one run shows the
    // whole list.
    void everyOptionHasItsPlace()
    {
        QFETCH(QString, page);
        QFETCH(QString, help);
        QVERIFY(!help.isEmpty());
        const QString man = ManText(page);
        QVERIFY(!man.isEmpty());
        QStringList missing;
        for (const QString& option : OptionsIn(help)) {
            if (!HasWord(man, option))
                missing << option;
        }
        // A QSet has no fixed order; sorting keeps the message the same from run to run.
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(page + " lacks " + missing.join(u' ')));
    }

    // Each command has a subsection of its own (meter and clock: one whose
    // heading names each of their actions).
    void everyKvrCommandHasItsSection()
    {
        const QStringList headings = ManSubsections(QStringLiteral("kvr.1"));
        QStringList missing;
        for (const QString& command : KvrCommands()) {
            QStringList places{command};
            // Picks up the actions after a command: a help line "  clock read|set" would give
            // "read|set", and so the places "clock read" and "clock set". The command goes into
            // the pattern unescaped, which works because KvrCommands yields only small letters and
            // hyphens.
            const QRegularExpression action(QStringLiteral("^  ") + command + QStringLiteral(R"( ([a-z|]+))"),
                                            QRegularExpression::MultilineOption);
            for (const QRegularExpressionMatch& match : action.globalMatch(KvrHelp({command, "--help"}))) {
                for (const QString& word : match.captured(1).split(u'|'))
                    places << command + u' ' + word;
            }
            for (const QString& place : places) {
                const QStringList words = place.split(u' ');
                // The heading must be the command itself or begin with it and a space, so a longer
                // name with the same start does not count. A place with an action also needs that
                // action as a whole word, so one heading can serve several actions.
                const bool found = std::any_of(headings.begin(), headings.end(), [&](const QString& heading) {
                    return heading.startsWith(words.first() + u' ') || heading == words.first()
                               ? words.size() == 1 || HasWord(heading, words.last())
                               : false;
                });
                if (!found)
                    missing << place;
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable("kvr.1 has no section for " + missing.join(QLatin1String(", "))));
    }

    void everyKvrExitStatusIsListed()
    {
        QSet<QString> statuses = ExitStatuses(KvrHelp({QStringLiteral("--help")}));
        for (const QString& command : KvrCommands())
            statuses += ExitStatuses(KvrHelp({command, QStringLiteral("--help")}));
        // Shows that the numbers were really read from the help; with an empty set the loop below
        // would have nothing to miss.
        QVERIFY(statuses.contains(QStringLiteral("64")));
        // Only this section is searched, since a number somewhere else in the page would otherwise
        // pass for a listed status.
        const QString section = ManSection(QStringLiteral("kvr.1"), QStringLiteral("EXIT STATUS"));
        QStringList missing;
        for (const QString& status : statuses) {
            if (!HasWord(section, status))
                missing << status;
        }
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable("EXIT STATUS of kvr.1 lacks " + missing.join(u' ')));
    }

    void everyFaultModeIsListed()
    {
        const QString help = RunForOutput(BuiltPath(QStringLiteral("tools/metersim/kelvora-metersim")), {"--help"});
        const qsizetype start = help.indexOf(QLatin1String("Faults"));
        QVERIFY(start >= 0);
        // The list runs from the word "Faults" to the next empty line, so option lines further
        // down are not taken for modes.
        const QString faults = help.mid(start, help.indexOf(QLatin1String("\n\n"), start) - start);
        const QString man = ManText(QStringLiteral("kelvora-metersim.1"));
        QStringList missing;
        // The multi-line option lets ^ match at each line, not just at the start of the text.
        // Unlike a command's name, a mode may contain digits.
        const QRegularExpression mode(QStringLiteral(R"(^  ([a-z][a-z0-9-]*))"), QRegularExpression::MultilineOption);
        int count = 0;
        for (const QRegularExpressionMatch& match : mode.globalMatch(faults)) {
            ++count;
            if (!HasWord(man, match.captured(1)))
                missing << match.captured(1);
        }
        // A help text laid out in another way could match nothing and leave nothing missing; the
        // minimum makes that a failure.
        QVERIFY(count >= 10);
        QVERIFY2(missing.isEmpty(), qPrintable("kelvora-metersim.1 lacks " + missing.join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TestManPages)
#include "test_man_pages.moc"
