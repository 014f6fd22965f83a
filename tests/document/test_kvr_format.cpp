/*
 * Checks how a document is read from and written to its byte format, with a stored 134-byte file
 * as the reference. The tests load those bytes through fx, some after cutting or altering them,
 * and compare the fields, the archive status or the read position; stored bytes are held against
 * the same file. Offsets come from the constants below or are plain numbers, so they fit just this
 * fixture's texts. Functions ending in _data fill the tables for the tests of the same name.
 */
#include <QTest>

#include "document/KvrFormat.h"
#include "document/KvrDocFixture.h"
#include "support/FailingWriteDevice.h"

namespace {
// two-readings.kvr, laid out by hand from the file table: the fixed header
// (32 bytes), texts "Ann", "Müller" (Windows-1252), "" and "S12345678"
// (22 bytes, so S = 54), targets, settings and counts (52 bytes), then two
// 14-byte records. 134 bytes in all.
constexpr int TextsEnd = 54;
// Comes to 54 + 52 = 106, which makes FileSize 106 + 28 = 134. The truncation and write-fault
// tables build offsets on these constants, so a changed fixture file needs them changed too.
constexpr int RecordsStart = TextsEnd + 52;
constexpr int FileSize = RecordsStart + 2 * 14;

QByteArray Fixture()
{
    return KvrDocFixture::DataFile("two-readings.kvr");
}

// The bytes with the u32 at `offset` replaced.
QByteArray WithNumber(QByteArray bytes, int offset, uint32_t value)
{
    // Writes the lowest byte first, as the format does: 4000000000 is 0xEE6B2800 and becomes 00 28
    // 6B EE. The array came by value, so the caller's bytes stay as they were. The tests use
    // offsets 0 and 8, both inside the 32-byte header.
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char(value >> (8 * i));
    return bytes;
}
} // namespace

// Qt Test runs the private slots in the order declared and calls a slot ending in _data first to
// get the rows for its namesake. A new test has to be declared here to run at all.
class TestKvrFormat : public QObject
{
    Q_OBJECT

private slots:
    void fixtureLoadsEveryField();
    void storingTheFixtureGivesTheSameBytes();
    void bytesAfterTheLastRecordAreIgnored();
    void commentsUseTheThreePrefixForms_data();
    void commentsUseTheThreePrefixForms();
    void emptyDocumentStoresSingleZeroBytes();
    void everyTruncationIsAReadError_data();
    void everyTruncationIsAReadError();
    void lyingReadingCountFailsBeforeAllocating();
    void otherFormatNumberIsRefused_data();
    void otherFormatNumberIsRefused();
    void roundTripKeepsAllButInsulin();
    void writeFaultAtAnyPointIsReported_data();
    void writeFaultAtAnyPointIsReported();

private:
    // One object serves all the tests, since Qt Test runs them on a single instance of the class.
    KvrDocFixture fx;
};

void TestKvrFormat::fixtureLoadsEveryField()
{
    const QByteArray bytes = Fixture();
    // Stops the test at once if the file and the constants disagree, since a failed QCOMPARE
    // returns from the function.
    QCOMPARE(bytes.size(), FileSize);
    auto doc = fx.NewDoc();
    QCOMPARE(fx.Load(*doc, bytes), Archive::Status::Ok);

    QCOMPARE(doc->GetDownloadType(), 0);
    QCOMPARE(doc->GetReadingCount(), 2u);
    QCOMPARE(doc->GetMeterDate(), 20000315);
    QCOMPARE(doc->GetMeterTime(), 1135);
    QCOMPARE(doc->GetComputerDate(), 20000316);
    QCOMPARE(doc->GetComputerTime(), 905);
    QCOMPARE(doc->GetExtendedEvents(), 1);
    QCOMPARE(doc->GetFirstName(), QString("Ann"));
    QCOMPARE(doc->GetLastName(), QString::fromUtf8("Müller"));
    QCOMPARE(doc->GetComments(), QString());
    QCOMPARE(doc->GetSerialNumber(), QString("S12345678"));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments; the Reading values below need them for the same reason.
    QCOMPARE(doc->GetTargetMgdl(), (TargetRange{80, 120}));
    QCOMPARE(doc->GetTargetMmol(), (TargetRange{44, 66}));
    QCOMPARE(doc->GetMeterLanguage(), 7);
    QCOMPARE(doc->GetStorageUnit(), 1);
    QCOMPARE(doc->GetDateOrder(), 1);
    QCOMPARE(doc->GetClockFormat(), 1);
    QCOMPARE(doc->GetDisplayUnit(), 1);
    QCOMPARE(doc->GetHighCount(), 1u);
    QCOMPARE(doc->GetSuspectCount(), 0u);
    QCOMPARE(doc->GetCheckStripCount(), 2u);
    QCOMPARE(doc->GetControlCount(), 3u);
    QCOMPARE(doc->GetReading(0), (Reading{3, 20000315, 1130, 145, 2}));
    QCOMPARE(doc->GetReading(1), (Reading{2, 20000314, 2215, 600, 9}));
    QCOMPARE(doc->GetInsulinCount(), 0);
    // Loading fills the fields but must not count as an edit.
    QVERIFY(!doc->IsModified());
}

void TestKvrFormat::storingTheFixtureGivesTheSameBytes()
{
    auto doc = fx.NewDoc();
    QCOMPARE(fx.Load(*doc, Fixture()), Archive::Status::Ok);
    // Comparing with the hand-made file, and not with a second load, catches a mistake that
    // reading and writing share.
    QCOMPARE(KvrDocFixture::Store(*doc), Fixture());
    // Storing leaves the document as it was.
    QCOMPARE(KvrDocFixture::Store(*doc), Fixture());
}

void TestKvrFormat::bytesAfterTheLastRecordAreIgnored()
{
    auto doc = fx.NewDoc();
    // The added text is 14 bytes, just the length of one more record, yet the stored count of 2
    // decides where reading ends.
    QCOMPARE(fx.Load(*doc, Fixture() + "trailing bytes"), Archive::Status::Ok);
    QCOMPARE(KvrDocFixture::Store(*doc), Fixture());
}

void TestKvrFormat::commentsUseTheThreePrefixForms_data()
{
    // The rows sit at the edges of the forms. Up to 254 the length is one byte; from 255 it is ff
    // and 16 bits, lowest byte first, so 300 (0x012C) gives ff 2c 01. 65534 already takes the
    // longest form, ff, ff ff and 32 bits, so the 16-bit form ends below it.
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("prefix");
    QTest::newRow("0") << 0 << QByteArray::fromHex("00");
    QTest::newRow("254") << 254 << QByteArray::fromHex("fe");
    QTest::newRow("255") << 255 << QByteArray::fromHex("ffff00");
    QTest::newRow("300") << 300 << QByteArray::fromHex("ff2c01");
    QTest::newRow("65534") << 65534 << QByteArray::fromHex("fffffffeff0000");
}

void TestKvrFormat::commentsUseTheThreePrefixForms()
{
    QFETCH(int, length);
    QFETCH(QByteArray, prefix);
    auto doc = fx.NewDoc();
    QCOMPARE(fx.Load(*doc, Fixture()), Archive::Status::Ok);
    doc->SetComments(QString(length, 'c'));

    const QByteArray bytes = KvrDocFixture::Store(*doc);
    const int commentsAt = 32 + 4 + 7; // after "Ann" and "Müller"
    QCOMPARE(bytes.mid(commentsAt, prefix.size()), prefix);
    // The fixture's empty comment is a single 00 byte, which the new prefix and text replace. For
    // length 300 that is 134 - 1 + 3 + 300 = 436.
    QCOMPARE(bytes.size(), FileSize - 1 + prefix.size() + length);

    auto loaded = fx.NewDoc();
    QCOMPARE(fx.Load(*loaded, bytes), Archive::Status::Ok);
    QCOMPARE(loaded->GetComments(), doc->GetComments());
    // The serial number and the last record lie behind the comment, so a prefix read with the
    // wrong width would shift them.
    QCOMPARE(loaded->GetSerialNumber(), QString("S12345678"));
    QCOMPARE(loaded->GetReading(1), doc->GetReading(1));
}

void TestKvrFormat::emptyDocumentStoresSingleZeroBytes()
{
    // No readings, no texts: 32 + four single 00 bytes + 52, and it loads.
    auto doc = fx.NewDoc();
    const QByteArray bytes = KvrDocFixture::Store(*doc);
    QCOMPARE(bytes.size(), 32 + 4 + 52);
    // 1e is 30, the one format number that the tests here load with success.
    QCOMPARE(bytes.left(4), QByteArray::fromHex("1e000000"));
    QCOMPARE(bytes.mid(32, 4), QByteArray(4, '\0'));

    auto loaded = fx.NewDoc();
    QCOMPARE(fx.Load(*loaded, bytes), Archive::Status::Ok);
    QCOMPARE(loaded->GetReadingCount(), 0u);
}

void TestKvrFormat::everyTruncationIsAReadError_data()
{
    // With their length bytes the texts take 4, 7, 1 and 10 bytes, so they start at 32, 36, 43 and
    // 44. Some sizes cut a field in two, others fall between fields, where the bytes read so far
    // are complete.
    QTest::addColumn<int>("size");
    QTest::newRow("empty file") << 0;
    QTest::newRow("inside the format number") << 3;
    QTest::newRow("after the format number") << 4;
    QTest::newRow("inside ReadingCount") << 10;
    QTest::newRow("inside ExtendedEvents") << 31;
    QTest::newRow("before the first text") << 32;
    QTest::newRow("inside the first text") << 34;
    QTest::newRow("before the last text") << 44;
    QTest::newRow("inside the last text") << 50;
    QTest::newRow("after the texts") << TextsEnd;
    QTest::newRow("inside the targets") << TextsEnd + 6;
    QTest::newRow("inside the settings") << TextsEnd + 30;
    QTest::newRow("inside ControlCount") << RecordsStart - 1;
    QTest::newRow("before the records") << RecordsStart;
    QTest::newRow("inside the first record") << RecordsStart + 5;
    QTest::newRow("after the first record") << RecordsStart + 14;
    QTest::newRow("one byte short") << FileSize - 1;
}

void TestKvrFormat::everyTruncationIsAReadError()
{
    QFETCH(int, size);
    auto doc = fx.NewDoc();
    QCOMPARE(fx.Load(*doc, Fixture().left(size)), Archive::Status::EndOfData);
}

void TestKvrFormat::lyingReadingCountFailsBeforeAllocating()
{
    // 4,000,000,000 records would need 56 GB; the file has 28 bytes left.
    auto doc = fx.NewDoc();
    qint64 position = -1;
    // Offset 8 is where the header keeps ReadingCount.
    QCOMPARE(fx.Load(*doc, WithNumber(Fixture(), 8, 4000000000u), &position), Archive::Status::EndOfData);
    // The position shows that everything before the records was read, and that the count was
    // refused before the first record was touched.
    QCOMPARE(position, qint64(RecordsStart));
    QCOMPARE(doc->GetReadingCount(), 0u);

    // One record more than the file holds fails the same way.
    auto one = fx.NewDoc();
    // Three records need 42 bytes and 28 are left.
    QCOMPARE(fx.Load(*one, WithNumber(Fixture(), 8, 3)), Archive::Status::EndOfData);
}

void TestKvrFormat::otherFormatNumberIsRefused_data()
{
    // Both neighbours of 30 are refused, so neither a higher nor a lower number counts as
    // compatible. The u suffix gives the row values the column's type, which Qt Test requires.
    QTest::addColumn<uint32_t>("formatNumber");
    QTest::newRow("31") << 31u;
    QTest::newRow("29") << 29u;
    QTest::newRow("0") << 0u;
}

void TestKvrFormat::otherFormatNumberIsRefused()
{
    QFETCH(uint32_t, formatNumber);
    auto doc = fx.NewDoc();
    qint64 position = -1;
    QCOMPARE(fx.Load(*doc, WithNumber(Fixture(), 0, formatNumber), &position),
             Archive::Status::UnsupportedFormat);
    QCOMPARE(position, qint64(4)); // nothing after the number is read
    QCOMPARE(doc->GetReadingCount(), 0u);
    QCOMPARE(doc->GetSerialNumber(), QString());
}

void TestKvrFormat::roundTripKeepsAllButInsulin()
{
    auto doc = fx.NewDoc();
    QVERIFY(doc->AllocateRecords(3));
    QVERIFY(doc->AddReading(6, 20241231, 2359, 333, 15));
    // Added between the two readings, so that comparing readings 0 and 1 after loading shows that
    // leaving it out neither opens a gap nor changes the order.
    QVERIFY(doc->AddInsulinRecord(6, 20241231, 2300, 12, 1));
    QVERIFY(doc->AddReading(0, 19800101, 0, 0, 0));
    doc->SetDownloadType(1);
    doc->SetSerialNumber("X/9 \"?'");
    doc->SetMeterLanguage(18);
    doc->SetStorageUnit(0);
    doc->SetDisplayUnit(1);
    doc->SetDateOrder(0);
    doc->SetClockFormat(0);
    doc->SetMeterDate(20241231);
    doc->SetMeterTime(2359);
    // Must come back negative, while the high count below exceeds the largest signed 32-bit number
    // and must stay unsigned.
    doc->SetComputerDate(-1);
    doc->SetComputerTime(5);
    doc->SetExtendedEvents(1);
    doc->SetHighCount(4000000000u);
    doc->SetSuspectCount(1);
    doc->SetCheckStripCount(2);
    doc->SetControlCount(3);
    doc->SetFirstName(QString::fromUtf8("Zoë"));
    // The curly apostrophe is byte 0x92 in Windows-1252 and does not exist in Latin-1, so mixing
    // up the two encodings would show here.
    doc->SetLastName(QString::fromUtf8("O’Brien"));
    doc->SetComments(QString(1000, 'x'));
    doc->SetTargets({70, 140}, {39, 78});

    auto loaded = fx.NewDoc();
    QCOMPARE(fx.Load(*loaded, KvrDocFixture::Store(*doc)), Archive::Status::Ok);
    QCOMPARE(loaded->GetReadingCount(), 2u);
    QCOMPARE(loaded->GetReading(0), doc->GetReading(0));
    QCOMPARE(loaded->GetReading(1), doc->GetReading(1));
    QCOMPARE(loaded->GetInsulinCount(), 0);
    QCOMPARE(loaded->GetDownloadType(), 1);
    QCOMPARE(loaded->GetSerialNumber(), doc->GetSerialNumber());
    QCOMPARE(loaded->GetMeterLanguage(), 18);
    QCOMPARE(loaded->GetStorageUnit(), 0);
    QCOMPARE(loaded->GetDisplayUnit(), 1);
    QCOMPARE(loaded->GetDateOrder(), 0);
    QCOMPARE(loaded->GetClockFormat(), 0);
    QCOMPARE(loaded->GetMeterDate(), 20241231);
    QCOMPARE(loaded->GetMeterTime(), 2359);
    QCOMPARE(loaded->GetComputerDate(), -1);
    QCOMPARE(loaded->GetComputerTime(), 5);
    QCOMPARE(loaded->GetExtendedEvents(), 1);
    QCOMPARE(loaded->GetHighCount(), 4000000000u);
    QCOMPARE(loaded->GetSuspectCount(), 1u);
    QCOMPARE(loaded->GetCheckStripCount(), 2u);
    QCOMPARE(loaded->GetControlCount(), 3u);
    QCOMPARE(loaded->GetFirstName(), doc->GetFirstName());
    QCOMPARE(loaded->GetLastName(), doc->GetLastName());
    QCOMPARE(loaded->GetComments(), doc->GetComments());
    QCOMPARE(loaded->GetTargetMgdl(), (TargetRange{70, 140}));
    QCOMPARE(loaded->GetTargetMmol(), (TargetRange{39, 78}));
}

void TestKvrFormat::writeFaultAtAnyPointIsReported_data()
{
    // 40 lies inside "Müller", which fills bytes 36 to 42; FileSize - 1 lets all but the very last
    // byte through.
    QTest::addColumn<int>("limit");
    QTest::newRow("nothing written") << 0;
    QTest::newRow("inside the header") << 17;
    QTest::newRow("inside the texts") << 40;
    QTest::newRow("inside the counts") << RecordsStart - 2;
    QTest::newRow("inside the last record") << FileSize - 1;
}

void TestKvrFormat::writeFaultAtAnyPointIsReported()
{
    QFETCH(int, limit);
    auto doc = fx.NewDoc();
    QCOMPARE(fx.Load(*doc, Fixture()), Archive::Status::Ok);
    FailingWriteDevice device(limit, 5);
    Archive ar(device);
    doc->Serialize(ar);
    // The archive is still open here, so Serialize must itself have brought the bytes to the
    // device and the fault back into the status.
    QCOMPARE(ar.GetStatus(), Archive::Status::DeviceError);
    // What arrived before the fault is the exact start of the file, with nothing skipped or out of
    // order.
    QCOMPARE(device.written, Fixture().left(limit));
}

QTEST_GUILESS_MAIN(TestKvrFormat)
#include "test_kvr_format.moc"
