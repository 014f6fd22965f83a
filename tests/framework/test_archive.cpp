/*
 * Pins down the bytes that Archive writes and reads, and the conversion between QString and
 * Windows-1252. Storing tests run against a memory buffer or a device with a write limit; loading
 * tests build the archive straight from a byte array. Expected bytes are spelled out in hex, so a
 * format change made to storing and loading alike still fails here. A slot whose name ends in
 * _data fills the rows for the test of the same name.
 */
#include <QBuffer>
#include <QTest>

#include "framework/Archive.h"
#include "framework/Windows1252.h"
#include "support/FailingWriteDevice.h"

namespace {
QByteArray Store(const std::function<void(Archive&)>& body)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Archive ar(buffer);
    body(ar);
    // QVERIFY expands to a plain return on failure, which would not compile in a function
    // returning QByteArray, so it sits in a void lambda. A failure is recorded, but Store still
    // goes on and returns the bytes.
    [&] { QVERIFY(ar.Ok()); }();
    return bytes;
}

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}
} // namespace

class TestArchive : public QObject
{
    Q_OBJECT

private slots:
    void numbersAreLittleEndian();
    void textPrefixForms_data();
    void textPrefixForms();
    void shortDataIsEndOfData_data();
    void shortDataIsEndOfData();
    void hugeTextLengthFailsWithoutReading();
    void firstFailureSticks();
    void failedWriteIsDeviceError_data();
    void failedWriteIsDeviceError();
    void shortWritesAreCompleted();
    void windows1252_data();
    void windows1252();
    void everyByteSurvivesDecodeAndEncode();
};

void TestArchive::numbersAreLittleEndian()
{
    uint8_t u8 = 0xAB;
    int32_t i32 = -2;
    uint32_t u32 = 4000000000u;
    const QByteArray bytes = Store([&](Archive& ar) {
        ar.Number(u8);
        ar.Number(i32);
        ar.Number(u32);
    });
    // Least significant byte first: -2 is FFFFFFFE and gives fe ff ff ff; 4000000000 is EE6B2800
    // and gives 00 28 6b ee.
    QCOMPARE(bytes, Hex("ab" "feffffff" "00286bee"));

    Archive in(bytes);
    uint8_t u8b = 0;
    int32_t i32b = 0;
    uint32_t u32b = 0;
    in.Number(u8b);
    in.Number(i32b);
    in.Number(u32b);
    QVERIFY(in.Ok());
    QCOMPARE(u8b, u8);
    QCOMPARE(i32b, i32);
    QCOMPARE(u32b, u32);
}

// Up to 254 the length is one byte. FF announces a 16-bit length, and FFFF in that place announces
// a 32-bit one. FFFE is not used as a 16-bit length either, so 65534 already takes the long form.
// 70000 is 11170 in hex, stored as 70 11 01 00 after the three marker bytes.
void TestArchive::textPrefixForms_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("prefix");
    QTest::newRow("empty") << 0 << Hex("00");
    QTest::newRow("one") << 1 << Hex("01");
    QTest::newRow("254, last one-byte form") << 254 << Hex("fe");
    QTest::newRow("255, first 16-bit form") << 255 << Hex("ffff00");
    QTest::newRow("300") << 300 << Hex("ff2c01");
    QTest::newRow("65533, last 16-bit form") << 65533 << Hex("fffdff");
    QTest::newRow("65534, first 32-bit form") << 65534 << Hex("ffffff" "feff0000");
    QTest::newRow("70000") << 70000 << Hex("ffffff" "70110100");
}

void TestArchive::textPrefixForms()
{
    QFETCH(int, length);
    QFETCH(QByteArray, prefix);
    // é is one byte, E9, in Windows-1252 but two in UTF-8, so the size check also proves that text
    // is stored one byte per character.
    QString text(length, QChar(u'é'));
    const QByteArray bytes = Store([&](Archive& ar) { ar.Text(text); });
    QCOMPARE(bytes.left(prefix.size()), prefix);
    QCOMPARE(bytes.size(), prefix.size() + length);
    QCOMPARE(bytes.mid(prefix.size()), QByteArray(length, char(0xE9)));

    Archive in(bytes);
    QString loaded;
    in.Text(loaded);
    QVERIFY(in.Ok());
    QCOMPARE(loaded, text);
}

void TestArchive::shortDataIsEndOfData_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("half a prefix") << Hex("ff2c");
    QTest::newRow("32-bit prefix cut") << Hex("ffffff7011");
    // The prefix promises five characters and three follow.
    QTest::newRow("text shorter than its prefix") << Hex("05414243");
    // One byte short of the promised 300, to catch an off-by-one in the length check.
    QTest::newRow("16-bit text shorter") << (Hex("ff2c01") + QByteArray(299, 'x'));
}

void TestArchive::shortDataIsEndOfData()
{
    QFETCH(QByteArray, bytes);
    Archive in(bytes);
    // A non-empty start value shows that a failed load leaves the caller's string as it was.
    QString text = "unchanged";
    in.Text(text);
    QCOMPARE(in.GetStatus(), Archive::Status::EndOfData);
    QCOMPARE(text, QString("unchanged"));
}

void TestArchive::hugeTextLengthFailsWithoutReading()
{
    // A prefix claiming 4,000,000,000 characters in a 10-byte file: refused
    // before anything is allocated or read.
    const QByteArray data = Hex("ffffff" "00286bee" "414243");
    Archive in(data);
    QString text;
    in.Text(text);
    QCOMPARE(in.GetStatus(), Archive::Status::EndOfData);
    // Three marker bytes and four length bytes were consumed; the three text bytes were not.
    QCOMPARE(in.Position(), uint64_t(7));
}

void TestArchive::firstFailureSticks()
{
    const QByteArray data = Hex("0102");
    Archive in(data);
    uint32_t cut = 7;
    // Four bytes are wanted and two are there, so this sets EndOfData and keeps the 7.
    in.Number(cut);
    QCOMPARE(cut, 7u);
    // A later failure must not replace the first one, which names the real cause. After it,
    // loading leaves its targets alone.
    in.Fail(Archive::Status::UnsupportedFormat);
    uint8_t after = 9;
    in.Number(after);
    QCOMPARE(after, uint8_t(9));
    QCOMPARE(in.GetStatus(), Archive::Status::EndOfData);
}

// The number fills bytes 0 to 3, the prefix ff 2c 01 bytes 4 to 6, and the text starts at 7. A
// limit of 8 therefore lets one character of the text through.
void TestArchive::failedWriteIsDeviceError_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("nothing fits") << 0;
    QTest::newRow("inside the number") << 2;
    QTest::newRow("inside the prefix") << 5;
    QTest::newRow("inside the text") << 8;
}

void TestArchive::failedWriteIsDeviceError()
{
    QFETCH(int, limit);
    FailingWriteDevice device(limit);
    Archive ar(device);
    uint32_t number = 30;
    QString text(300, 'x');
    ar.Number(number);
    ar.Text(text);
    QCOMPARE(ar.GetStatus(), Archive::Status::DeviceError);
    QCOMPARE(ar.DeviceErrorString(), QString("No space left on device"));
    QVERIFY(device.written.size() <= limit);
}

void TestArchive::shortWritesAreCompleted()
{
    // A device that takes three bytes at a time has taken everything in the end.
    FailingWriteDevice device(1000, 3);
    Archive ar(device);
    uint32_t number = 30;
    QString text(300, 'x');
    ar.Number(number);
    ar.Text(text);
    QVERIFY(ar.Ok());
    // 4 + 3 + 300 = 307 bytes, well below the limit of 1000, so the three-byte portions are the
    // sole obstacle here.
    QCOMPARE(device.written, QByteArray::fromHex("1e000000ff2c01") + QByteArray(300, 'x'));
}

void TestArchive::windows1252_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("ASCII") << QString("Smith, J.") << QByteArray("Smith, J.") << QString("Smith, J.");
    QTest::newRow("Latin-1 letters") << QString::fromUtf8("Müller Céline") << Hex("4dfc6c6c65722043e96c696e65")
                                     << QString::fromUtf8("Müller Céline");
    QTest::newRow("0x80-0x9F characters") << QString::fromUtf8("€ „Ž“ – ™ Ÿ") << Hex("8020848e932096209920" "9f")
                                          << QString::fromUtf8("€ „Ž“ – ™ Ÿ");
    QTest::newRow("not in the code page") << QString::fromUtf8("Ωmega") << QByteArray("?mega") << QString("?mega");
    // The literal is split before "b" because \x80b would be read as one hex escape. The character
    // takes two QChars in the string yet must give a single question mark.
    QTest::newRow("one ? per character beyond the BMP") << QString::fromUtf8("a\xF0\x9F\x98\x80" "b")
                                                        << QByteArray("a?b") << QString("a?b");
    // Byte 80 means the euro sign in this code page, so U+0080 has no byte of its own and must not
    // pass through as 80.
    QTest::newRow("C1 control the page uses for another character")
        << QString(QChar(0x0080)) << QByteArray("?") << QString("?");
}

void TestArchive::windows1252()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, decoded);
    QCOMPARE(ToWindows1252(text), bytes);
    QCOMPARE(FromWindows1252(bytes), decoded);
}

// Windows-1252 leaves 81, 8D, 8F, 90 and 9D undefined. They too must decode to distinct characters
// that encode back, or loading and storing a text would change it.
void TestArchive::everyByteSurvivesDecodeAndEncode()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = FromWindows1252(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(ToWindows1252(text), all);
}

QTEST_GUILESS_MAIN(TestArchive)
#include "test_archive.moc"
