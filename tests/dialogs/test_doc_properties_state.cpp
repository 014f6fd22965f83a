/*
 * Tests the logic behind the document properties dialog without opening a window. Properties are
 * read from a document, edited and applied; applying either sets them and marks the document
 * modified, or warns through the prompter and leaves the document as it was. The remaining tests
 * feed tables to the helpers that convert flags, comments and characters. Tests that need a
 * document build a new fixture, so its modified flag, redraw count and messages start clean.
 */
#include <QtTest>

#include "dialogs/DialogsFixture.h"
#include "dialogs/DocPropertiesState.h"

namespace {
// Compared as a whole, including the two spaces after each full stop inside the text.
const QString RefusedBoundaries = "Low boundary is greater than high boundary.  Check low and high boundary settings for "
                         "mg/dL and mmol/L.  Ensure that low boundary is less than or equal to high boundary.";
} // namespace

class TestDocPropertiesState : public QObject
{
    Q_OBJECT

private slots:
    void bands_data();
    void bands();
    void okWithoutChangesMarksModified();
    void setsEveryField();
    void radioPairs_data();
    void radioPairs();
    void unsavableCharacters_data();
    void unsavableCharacters();
    void commentLineBreaks_data();
    void commentLineBreaks();
    void longestUnbreakableStretch_data();
    void longestUnbreakableStretch();
};

void TestDocPropertiesState::bands_data()
{
    QTest::addColumn<TargetRange>("mgdl");
    QTest::addColumn<TargetRange>("mmol");
    QTest::addColumn<bool>("accepted");
    // Low may equal high; only a low boundary above the high one is refused.
    QTest::newRow("equal boundaries") << TargetRange{100, 100} << TargetRange{55, 55} << true;
    // The mmol/L boundaries are whole numbers in tenths: 600 mg/dL is about 33.3 mmol/L and stands
    // here as 333.
    QTest::newRow("widest") << TargetRange{0, 600} << TargetRange{0, 333} << true;
    // Each unit is checked on its own: 121 over 120 is refused although 44 to 66 is in order.
    QTest::newRow("mg/dL reversed") << TargetRange{121, 120} << TargetRange{44, 66} << false;
    QTest::newRow("mmol/L reversed") << TargetRange{80, 120} << TargetRange{67, 66} << false;
    QTest::newRow("both reversed") << TargetRange{600, 0} << TargetRange{333, 0} << false;
}

void TestDocPropertiesState::bands()
{
    QFETCH(TargetRange, mgdl);
    QFETCH(TargetRange, mmol);
    QFETCH(bool, accepted);

    DialogsFixture f;
    auto doc = f.Document();
    CountingView view;
    doc->AddView(view);
    DocProperties properties = ReadDocProperties(*doc);
    // Besides the bands, the name and the display unit are changed too, so that a refusal which
    // had already set some fields would show in the checks below.
    properties.FirstName = "Ada";
    properties.Mgdl = mgdl;
    properties.Mmol = mmol;
    properties.DisplayUnit = 0;

    QCOMPARE(ApplyDocProperties(*doc, properties, f.prompter), accepted);
    if (accepted) {
        QVERIFY(f.prompter.messages.isEmpty());
        QCOMPARE(doc->GetTargetMgdl(), mgdl);
        QCOMPARE(doc->GetTargetMmol(), mmol);
        QCOMPARE(doc->GetFirstName(), QStringLiteral("Ada"));
        QVERIFY(doc->IsModified());
        // Several fields changed, yet the view is asked to redraw once.
        QCOMPARE(view.updates, 1);
    } else {
        // One warning; not one field of the document changed.
        QCOMPARE(f.prompter.Texts(), QStringList{RefusedBoundaries});
        QCOMPARE(f.prompter.messages.front().icon, PromptIcon::Warning);
        // These are the fixture's starting values. The extra parentheses keep the comma inside the
        // braces from splitting the macro's arguments.
        QCOMPARE(doc->GetTargetMgdl(), (TargetRange{80, 120}));
        QCOMPARE(doc->GetTargetMmol(), (TargetRange{44, 66}));
        QCOMPARE(doc->GetFirstName(), QString());
        QCOMPARE(doc->GetDisplayUnit(), 1);
        QVERIFY(!doc->IsModified());
        QCOMPARE(view.updates, 0);
    }
    // The view is declared after the document and so destroyed first; it has to be taken off
    // before the document is left with a pointer to it.
    doc->RemoveView(view);
}

void TestDocPropertiesState::okWithoutChangesMarksModified()
{
    DialogsFixture f;
    auto doc = f.Document();
    CountingView view;
    doc->AddView(view);
    // The fixture has already called several setters, so this makes sure that the flag seen below
    // comes from applying the properties.
    QVERIFY(!doc->IsModified());
    QVERIFY(ApplyDocProperties(*doc, ReadDocProperties(*doc), f.prompter));
    QVERIFY(doc->IsModified());
    QCOMPARE(view.updates, 1);
    doc->RemoveView(view);
}

void TestDocPropertiesState::setsEveryField()
{
    DialogsFixture f;
    auto doc = f.Document();
    // Filled from scratch with values that all differ from the fixture's, such as 70 to 180
    // against 80 to 120, so a field that was not applied would be noticed.
    DocProperties properties;
    properties.FirstName = "Ada";
    properties.LastName = "Lovelace-Byron";
    properties.Comments = "Line one\nLine two\n\nafter an empty line";
    properties.Mgdl = {70, 180};
    properties.Mmol = {39, 100};
    properties.DateOrder = 0;
    properties.ClockFormat = 0;
    properties.DisplayUnit = 0;
    QVERIFY(ApplyDocProperties(*doc, properties, f.prompter));

    const DocProperties back = ReadDocProperties(*doc);
    QCOMPARE(back.FirstName, properties.FirstName);
    QCOMPARE(back.LastName, properties.LastName);
    QCOMPARE(back.Comments, properties.Comments); // line breaks kept
    QCOMPARE(back.Mgdl, properties.Mgdl);
    QCOMPARE(back.Mmol, properties.Mmol);
    QCOMPARE(doc->GetDateOrder(), 0);
    QCOMPARE(doc->GetClockFormat(), 0);
    QCOMPARE(doc->GetDisplayUnit(), 0);
    // The document's own setting shows once the application leaves it to the document.
    QCOMPARE(doc->GetShownUnit(), 0);
    f.settings.SetUnitSetting(1);
    // The application's unit wins here: the document still holds 0, but 1 is shown.
    QCOMPARE(doc->GetShownUnit(), 1);
}

void TestDocPropertiesState::radioPairs_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("flagOnOk");
    QTest::newRow("1: the first button") << 1 << 0 << 1;
    QTest::newRow("0: the second button") << 0 << 1 << 0;
    // A flag of 2 selects no button (-1), and no button gives 0, so pressing OK turns a stored 2
    // into 0. Only 0 and 1 survive the round trip.
    QTest::newRow("another value: neither, and 0 on OK") << 2 << -1 << 0;
}

void TestDocPropertiesState::radioPairs()
{
    QFETCH(int, flag);
    QFETCH(int, button);
    QFETCH(int, flagOnOk);
    QCOMPARE(FlagButton(flag), button);
    QCOMPARE(ButtonFlag(button), flagOnOk);
}

void TestDocPropertiesState::unsavableCharacters_data()
{
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("comments");
    QTest::addColumn<QString>("unsavable");
    // The euro sign is in Windows-1252 but not in Latin-1, so it must count as savable.
    QTest::newRow("Western European letters") << "Müller-Søndergård" << "Café, 5 €, naïve" << "";
    QTest::newRow("Polish") << QString::fromUtf8("Łukasiewicz") << "" << QString::fromUtf8("Ł");
    // The name gives "č" first, then the comments add "☺"; the later "č" is not repeated, and "á"
    // and the blanks are not reported.
    QTest::newRow("each once, in order") << QString::fromUtf8("Nováček") << QString::fromUtf8("č ☺ č")
                                         << QString::fromUtf8("č☺");
    // QString holds this character as two 16-bit units, which must be reported together and not as
    // two halves.
    QTest::newRow("beyond the 16-bit plane") << "" << QString::fromUtf8("ok 😀") << QString::fromUtf8("😀");
}

void TestDocPropertiesState::unsavableCharacters()
{
    QFETCH(QString, lastName);
    QFETCH(QString, comments);
    QFETCH(QString, unsavable);

    // The name comes first, which fixes the order of the characters in the answer and in the
    // message.
    QCOMPARE(UnsavableCharacters(lastName + comments), unsavable);
    DialogsFixture f;
    auto doc = f.Document();
    DocProperties properties = ReadDocProperties(*doc);
    properties.LastName = lastName;
    properties.Comments = comments;
    QCOMPARE(ApplyDocProperties(*doc, properties, f.prompter), unsavable.isEmpty());
    if (unsavable.isEmpty()) {
        QCOMPARE(doc->GetLastName(), lastName);
        QVERIFY(f.prompter.messages.isEmpty());
    } else {
        // Refused before anything is set: saved, the text would come back with "?".
        QCOMPARE(doc->GetLastName(), QString());
        QVERIFY(!doc->IsModified());
        QCOMPARE(f.prompter.Texts(),
                 QStringList{"The name or the comments hold characters that a readings document cannot keep: "
                             + unsavable + "\n\nPlease replace them."});
    }
}

void TestDocPropertiesState::commentLineBreaks_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("storedLength");
    QTest::newRow("one line") << "text" << "text" << "text" << 4;
    // Three letters and three breaks of two characters make 9 as stored, though the edit field
    // holds only 6 characters.
    QTest::newRow("the files' line breaks") << "a\r\nb\r\n\r\nc" << "a\nb\n\nc" << "a\r\nb\r\n\r\nc" << 9;
    // The conversion does not restore the old text here: 3 stored characters are written back as
    // 4.
    QTest::newRow("bare line feeds become the files' form") << "a\nb" << "a\nb" << "a\r\nb" << 4;
}

void TestDocPropertiesState::commentLineBreaks()
{
    QFETCH(QString, stored);
    QFETCH(QString, edited);
    QFETCH(QString, written);
    QFETCH(int, storedLength);
    QCOMPARE(CommentsForEdit(stored), edited);
    QCOMPARE(CommentsForDocument(edited), written);
    QCOMPARE(StoredCommentsLength(edited), storedLength);
    // The length worked out from the edited text must agree with what is really written; otherwise
    // a check on that length would misjudge the comments.
    QCOMPARE(int(written.size()), storedLength);
}

void TestDocPropertiesState::longestUnbreakableStretch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("longest");
    QString prose;
    // Whole sentences of 38 characters are added, so the text ends slightly above a million.
    while (prose.size() < 1'000'000)
        prose += "Fasting, before the walk: 5.4 mmol/L. ";
    QString lines;
    while (lines.size() < 100'000)
        lines += QString(999, u'x') + "\r\n";
    QTest::newRow("empty") << QString() << 0;
    // A blank belongs to the word before it: "ab " and "cde" are both 3 long.
    QTest::newRow("a word and its blank") << "ab cde" << 3;
    // The longest piece is "Fasting, " with its comma and blank, 9 characters.
    QTest::newRow("a million characters of prose") << prose << 9;
    // 999 letters plus carriage return and line feed make 1001, so the line break counts towards
    // the stretch it ends.
    QTest::newRow("long lines that fit the limit") << lines << 1001;
    QTest::newRow("a million characters without a break") << QString(1'000'000, u'x') << 1'000'000;
    // Lines may break between ideographs, so even a million of them without a blank gives
    // stretches of 1.
    QTest::newRow("ideographs break anywhere") << QString(1'000'000, QChar(0x6C34)) << 1;
}

void TestDocPropertiesState::longestUnbreakableStretch()
{
    QFETCH(QString, text);
    QFETCH(int, longest);
    QCOMPARE(LongestUnbreakableStretch(text), longest);
}

// The tests use no widgets, so an application object without a GUI is enough and no display is
// needed.
QTEST_GUILESS_MAIN(TestDocPropertiesState)
#include "test_doc_properties_state.moc"
