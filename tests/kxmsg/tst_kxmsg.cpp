// Control message codec: space rules, byte layouts and reading rules.
#include "kxmsg.h"
#include "linecapture.h"

#include <QtTest>

#include <array>

namespace {

using Bytes = QVector<uint8_t>;

Bytes bytesOf(const kxmsg_t &msg)
{
    // The bytes written so far: from the start of the buffer up to the current position.
    return Bytes(msg.data, msg.data + msg.position);
}

bool isPlainErrorLine(const std::string &line)
{
    // Matches a whole line "kxmsg.cpp:<number>:ERROR" with its newline and nothing after ERROR.
    return QRegularExpression(QStringLiteral("^kxmsg\\.cpp:\\d+:ERROR\n$"))
        .match(QString::fromStdString(line))
        .hasMatch();
}

bool isCodeErrorLine(const std::string &line, const char *code)
{
    // Like isPlainErrorLine, but with a space and the given code after ERROR.
    return QRegularExpression(QStringLiteral("^kxmsg\\.cpp:\\d+:ERROR ") + QLatin1String(code) +
                              QStringLiteral("\n$"))
        .match(QString::fromStdString(line))
        .hasMatch();
}

} // namespace

class TestKxmsg : public QObject
{
    Q_OBJECT

private slots:
    void initSetsPosition();
    void remainingArraySize_data();
    void remainingArraySize();
    void putLayout_data();
    void putLayout();
    void itemSizeOfArraysAndInvalidTypes();
    void putSpaceRules_data();
    void putSpaceRules();
    void putAllocReportsPayload_data();
    void putAllocReportsPayload();
    void fullArrayThenEndKeepsLength();
    void getReadsEachType_data();
    void getReadsEachType();
    void getStopsAtEnd_data();
    void getStopsAtEnd();
    void getInvalidTypePrintsAndStays();
    void getArrayPointsIntoMessage();
    void getAcceptsNullOutputs();
    void roundTripOverValues();
};

void TestKxmsg::initSetsPosition()
{
    uint8_t data[64];
    // The message starts with a non-zero position so the test sees init reset it.
    kxmsg_t msg{nullptr, 0, 7};
    QCOMPARE(kxmsg_init(&msg, data, 64), 0);
    QCOMPARE(msg.data, data);
    QCOMPARE(int(msg.capacity), 64);
    QCOMPARE(int(msg.position), 0);
    // rewind only resets the position; data and capacity stay as init set them.
    msg.position = 12;
    QCOMPARE(kxmsg_rewind(&msg), 0);
    QCOMPARE(int(msg.position), 0);
}

void TestKxmsg::remainingArraySize_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expected");
    // The free array payload is capacity minus position minus the 3-byte array header, never below
    // 0: 64 - 0 - 3 = 61, 64 - 54 - 3 = 7, and 64 - 61 - 3 = 0.
    QTest::newRow("empty 64") << 64 << 0 << 61;
    QTest::newRow("3 left") << 64 << 61 << 0;
    QTest::newRow("2 left") << 64 << 62 << 0;
    QTest::newRow("full") << 64 << 64 << 0;
    QTest::newRow("10 left") << 64 << 54 << 7;
    // Capacity is passed as uint8_t, so 255 is the largest capacity and 252 the largest array
    // payload any message can offer.
    QTest::newRow("255 capacity") << 255 << 0 << 252;
}

void TestKxmsg::remainingArraySize()
{
    QFETCH(int, capacity);
    QFETCH(int, position);
    QFETCH(int, expected);
    std::array<uint8_t, 255> data{};
    kxmsg_t msg;
    kxmsg_init(&msg, data.data(), uint8_t(capacity));
    msg.position = uint8_t(position);
    QCOMPARE(int(kxmsg_remain_u8_array_put_size(&msg)), expected);
}

void TestKxmsg::putLayout_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("type");
    QTest::addColumn<quint64>("value");
    QTest::addColumn<Bytes>("expected");
    // Items are an id byte, a type byte, then the value little-endian in the type's width; the end
    // item is two zero bytes, and a flag has no payload, so its value 99 is dropped.
    QTest::newRow("end") << 0 << 0 << quint64(0) << Bytes{0x00, 0x00};
    QTest::newRow("flag") << 0x71 << 1 << quint64(99) << Bytes{0x71, 0x01};
    // Only the low byte of 0x1F6 is kept: F6.
    QTest::newRow("u8 low byte") << 0x81 << 2 << quint64(0x1F6) << Bytes{0x81, 0x02, 0xF6};
    QTest::newRow("u16 little-endian")
        << 0x32 << 3 << quint64(0x1234) << Bytes{0x32, 0x03, 0x34, 0x12};
    // 48000 is 0x0000BB80, written low byte first as 80 BB 00 00; 96000 is 0x00017700, giving 00
    // 77 01 00.
    QTest::newRow("u32 48000") << 0x17 << 4 << quint64(48000)
                               << Bytes{0x17, 0x04, 0x80, 0xBB, 0x00, 0x00};
    QTest::newRow("u32 96000") << 0x17 << 4 << quint64(96000)
                               << Bytes{0x17, 0x04, 0x00, 0x77, 0x01, 0x00};
    // 0x1122334455 is cut to its low 32 bits, 0x22334455.
    QTest::newRow("u32 keeps low 32 bits")
        << 0x21 << 4 << quint64(0x1122334455ULL) << Bytes{0x21, 0x04, 0x55, 0x44, 0x33, 0x22};
}

void TestKxmsg::putLayout()
{
    QFETCH(int, id);
    QFETCH(int, type);
    QFETCH(quint64, value);
    QFETCH(Bytes, expected);
    uint8_t data[64] = {};
    kxmsg_t msg;
    kxmsg_init(&msg, data, 64);
    QCOMPARE(kxmsg_put(&msg, uint8_t(id), uint8_t(type), value, 0), 0);
    QCOMPARE(bytesOf(msg), expected);
    // item_size with length 0 must match the bytes put actually wrote.
    QCOMPARE(int(kxmsg_item_size(uint8_t(type), 0)), int(expected.size()));
}

void TestKxmsg::itemSizeOfArraysAndInvalidTypes()
{
    // An array costs 3 header bytes plus its length, so 61 fills an empty 64-byte message and 255
    // needs 258 bytes, more than any uint8_t capacity.
    QCOMPARE(int(kxmsg_item_size(KXMSG_TYPE_U8_ARRAY, 61)), 64); // fills an empty message
    QCOMPARE(int(kxmsg_item_size(KXMSG_TYPE_U8_ARRAY, 1)), 4);
    QCOMPARE(int(kxmsg_item_size(KXMSG_TYPE_U8_ARRAY, 255)), 258); // fits in no message
    // Type values outside the defined set have size 0 whatever the length.
    QCOMPARE(int(kxmsg_item_size(6, 0)), 0);
    QCOMPARE(int(kxmsg_item_size(255, 9)), 0);
}

// Each row: free bytes before the put, the item, whether it succeeds, how far
// the position moves and how many error lines it prints.
void TestKxmsg::putSpaceRules_data()
{
    QTest::addColumn<int>("freeBytes");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("advance");
    QTest::addColumn<int>("errorLines");

    // An end item that does not fit is dropped but still reported as success, whether 1 or 0 bytes
    // are free.
    QTest::newRow("end without room is dropped") << 1 << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("end in a full message") << 0 << 0 << 0 << 0 << 0 << 0 << 0;
    // A flag that does not fit fails without printing, unlike the integer types below, which each
    // print one plain error line.
    QTest::newRow("flag without room fails silently") << 1 << 0x71 << 1 << 0 << 1 << 0 << 0;
    QTest::newRow("flag in exactly 2 bytes") << 2 << 0x71 << 1 << 0 << 0 << 2 << 0;
    QTest::newRow("u8 in 2 bytes fails loudly") << 2 << 0x81 << 2 << 0 << 1 << 0 << 1;
    QTest::newRow("u16 in 3 bytes fails") << 3 << 0x32 << 3 << 0 << 1 << 0 << 1;
    QTest::newRow("u32 in 5 bytes fails") << 5 << 0x17 << 4 << 0 << 1 << 0 << 1;
    QTest::newRow("u32 in 6 bytes fits") << 6 << 0x17 << 4 << 0 << 0 << 6 << 0;
    // The end type is accepted only with id 0.
    QTest::newRow("end type with non-zero id") << 10 << 5 << 0 << 0 << 1 << 0 << 1;
    QTest::newRow("invalid type 6") << 10 << 5 << 6 << 0 << 1 << 0 << 1;
    QTest::newRow("invalid type 255") << 10 << 5 << 255 << 0 << 1 << 0 << 1;
    // 3 header bytes plus 61 payload bytes fill all 64; one more payload byte fails.
    QTest::newRow("array of 61 in 64") << 64 << 0x34 << 5 << 61 << 0 << 64 << 0;
    QTest::newRow("array of 62 in 64") << 64 << 0x34 << 5 << 62 << 1 << 0 << 1;
    // Length 0 makes the array take all space left: 10 free bytes give a 3-byte header and 7
    // payload bytes, 3 free bytes an empty array, and 2 free bytes cannot hold the header and
    // fail.
    QTest::newRow("array length 0 takes the rest") << 10 << 0x25 << 5 << 0 << 0 << 10 << 0;
    QTest::newRow("array length 0 in 3 bytes") << 3 << 0x25 << 5 << 0 << 0 << 3 << 0;
    QTest::newRow("array length 0 in 2 bytes") << 2 << 0x25 << 5 << 0 << 1 << 0 << 1;
}

void TestKxmsg::putSpaceRules()
{
    QFETCH(int, freeBytes);
    QFETCH(int, id);
    QFETCH(int, type);
    QFETCH(int, length);
    QFETCH(int, status);
    QFETCH(int, advance);
    QFETCH(int, errorLines);

    uint8_t data[64] = {};
    uint8_t source[64];
    for (int i = 0; i < 64; ++i)
        source[i] = uint8_t(0xA0 + i);
    kxmsg_t msg;
    kxmsg_init(&msg, data, 64);
    // Positions the message so that exactly freeBytes remain before its 64-byte end.
    msg.position = uint8_t(64 - freeBytes);
    const int before = msg.position;

    LineCapture capture;
    // An array put reads its payload from the address passed as the value, so source goes in as
    // its address; other types get 1.
    const quint64 value = type == 5 ? kxmsg_address(source) : 1;
    QCOMPARE(kxmsg_put(&msg, uint8_t(id), uint8_t(type), value, uint8_t(length)) != 0 ? 1 : 0,
             status);
    QCOMPARE(int(msg.position) - before, advance);
    const auto lines = capture.lines();
    QCOMPARE(int(lines.size()), errorLines);
    // Every printed line must be the plain form without a code.
    for (const auto &line : lines)
        QVERIFY2(isPlainErrorLine(line), line.c_str());
}

void TestKxmsg::putAllocReportsPayload_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("payloadOffset");
    QTest::addColumn<int>("payloadLength");
    QTest::newRow("flag") << 1 << 0 << -1 << 0;
    QTest::newRow("u8") << 2 << 0 << 2 << 1;
    QTest::newRow("u16") << 3 << 0 << 2 << 2;
    QTest::newRow("u32") << 4 << 0 << 2 << 4;
    QTest::newRow("array 5") << 5 << 5 << 3 << 5;
    QTest::newRow("array rest") << 5 << 0 << 3 << 61;
}

void TestKxmsg::putAllocReportsPayload()
{
    QFETCH(int, type);
    QFETCH(int, length);
    QFETCH(int, payloadOffset);
    QFETCH(int, payloadLength);
    uint8_t data[64] = {};
    kxmsg_t msg;
    kxmsg_init(&msg, data, 64);
    // payload starts non-null and got at 99 so the test sees each row overwrite both, payload with
    // null for a flag.
    uint8_t *payload = reinterpret_cast<uint8_t *>(&msg);
    uint8_t got = 99;
    QCOMPARE(kxmsg_put_alloc(&msg, 0x40, uint8_t(type), uint8_t(length), &payload, &got), 0);
    if (payloadOffset < 0)
        QVERIFY(payload == nullptr);
    else
        QCOMPARE(payload, data + payloadOffset);
    QCOMPARE(int(got), payloadLength);
    // put_alloc writes the id and type bytes, and for arrays the length byte, leaving the payload
    // to the caller.
    QCOMPARE(int(data[0]), 0x40);
    QCOMPARE(int(data[1]), type);
    if (type == 5)
        QCOMPARE(int(data[2]), payloadLength);
    // Both outputs may be null.
    QCOMPARE(kxmsg_put_alloc(&msg, 0x41, KXMSG_TYPE_FLAG, 0, nullptr, nullptr) == 0,
             type != 5 || length != 0);
}

void TestKxmsg::fullArrayThenEndKeepsLength()
{
    uint8_t data[64] = {};
    uint8_t name[61];
    for (uint8_t &b : name)
        b = 'x';
    kxmsg_t msg;
    kxmsg_init(&msg, data, 64);
    LineCapture capture;
    // The 61-byte array ends exactly at position 64.
    QCOMPARE(kxmsg_put(&msg, 0x34, KXMSG_TYPE_U8_ARRAY, kxmsg_address(name), 61), 0);
    QCOMPARE(int(msg.position), 64);
    // The end item finds no room and is dropped: success, no line, position and bytes unchanged,
    // so the array's length byte and last payload byte survive.
    QCOMPARE(kxmsg_put(&msg, 0, KXMSG_TYPE_END, 0, 0), 0);
    QCOMPARE(int(msg.position), 64);
    QCOMPARE(int(data[2]), 61);
    QCOMPARE(int(data[63]), int('x'));
    QCOMPARE(capture.count(), size_t(0));
}

void TestKxmsg::getReadsEachType_data()
{
    QTest::addColumn<Bytes>("bytes");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("type");
    QTest::addColumn<quint64>("value");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("advance");
    // For integer types the length output reports the payload width (1, 2 or 4); a flag reports
    // value 0 and length 0.
    QTest::newRow("u8 channel type") << Bytes{0x61, 0x02, 0x04} << 97 << 2 << quint64(4) << 1 << 3;
    QTest::newRow("flag") << Bytes{0xA2, 0x01} << 162 << 1 << quint64(0) << 0 << 2;
    // 00 80 read little-endian is 0x8000 = 32768.
    QTest::newRow("u16") << Bytes{0x72, 0x03, 0x00, 0x80} << 114 << 3 << quint64(32768) << 2 << 4;
    QTest::newRow("u32") << Bytes{0x18, 0x04, 0x80, 0xBB, 0x00, 0x00} << 24 << 4 << quint64(48000)
                         << 4 << 6;
    // With the top bit set the result is 0xFFFFFFFF, not a sign-extended 64-bit value.
    QTest::newRow("u32 top bit zero-extended")
        << Bytes{0x28, 0x04, 0xFF, 0xFF, 0xFF, 0xFF} << 40 << 4 << quint64(0xFFFFFFFFULL) << 4 << 6;
    // For an array the row's value 0 is not compared; the returned address is checked against the
    // payload start instead.
    QTest::newRow("empty array") << Bytes{0x34, 0x05, 0x00} << 52 << 5 << quint64(0) << 0 << 3;
}

void TestKxmsg::getReadsEachType()
{
    QFETCH(Bytes, bytes);
    QFETCH(int, id);
    QFETCH(int, type);
    QFETCH(quint64, value);
    QFETCH(int, length);
    QFETCH(int, advance);
    uint8_t data[64] = {};
    std::copy(bytes.begin(), bytes.end(), data);
    kxmsg_t msg;
    kxmsg_init(&msg, data, 64);
    uint32_t gotId = 0, gotType = 0;
    // Outputs start at values no row expects, so a missing write shows.
    uint64_t gotValue = 12345;
    uint8_t gotLength = 99;
    QCOMPARE(kxmsg_get(&msg, &gotId, &gotType, &gotValue, &gotLength), 0);
    QCOMPARE(int(gotId), id);
    QCOMPARE(int(gotType), type);
    if (type != 5)
        QCOMPARE(quint64(gotValue), value);
    else
        QCOMPARE(kxmsg_bytes(gotValue), data + 3);
    QCOMPARE(int(gotLength), length);
    QCOMPARE(int(msg.position), advance);
    // The zero-filled tail reads as the end.
    QVERIFY(kxmsg_get(&msg, nullptr, nullptr, nullptr, nullptr) != 0);
    // Reading the end item does not move the position.
    QCOMPARE(int(msg.position), advance);
}

// Reading stops (silently, position unchanged) at the end item, at a truncated
// payload and with fewer than 2 bytes left.
void TestKxmsg::getStopsAtEnd_data()
{
    QTest::addColumn<Bytes>("bytes");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("stopPosition");
    QTest::newRow("zero-filled buffer") << Bytes{} << 64 << 0 << 0;
    // The end item at position 2 stops reading; the u8 after it is never reached and the position
    // stays on the end.
    QTest::newRow("end before more items")
        << Bytes{0x71, 0x01, 0x00, 0x00, 0x72, 0x02, 0x05} << 64 << 1 << 2;
    // When reading, type 0 ends the message whatever its id.
    QTest::newRow("end type with any id")
        << Bytes{0x71, 0x01, 0x55, 0x00, 0x72, 0x01} << 64 << 1 << 2;
    // With capacity 5, the u16 at position 2 needs 4 bytes but only 3 remain, so it is not read.
    QTest::newRow("u16 past capacity") << Bytes{0x71, 0x01, 0x72, 0x03, 0x01} << 5 << 1 << 2;
    // The u8 needs 3 bytes and the capacity is 2.
    QTest::newRow("u8 past capacity") << Bytes{0x71, 0x02} << 2 << 0 << 0;
    // The length byte 0x10 asks for 16 payload bytes, but only 7 remain after the header within
    // capacity 10.
    QTest::newRow("array longer than the rest")
        << Bytes{0x34, 0x05, 0x10, 'a', 'b'} << 10 << 0 << 0;
    // With capacity 4 only 2 bytes remain at position 2, fewer than the 3-byte array header.
    QTest::newRow("array length byte past capacity")
        << Bytes{0x71, 0x01, 0x34, 0x05} << 4 << 1 << 2;
    // After the flag 1 byte is left, too few for any item.
    QTest::newRow("one byte left") << Bytes{0x71, 0x01, 0x71} << 3 << 1 << 2;
    // A flag and a u8 use all 5 bytes; reading then stops at position 5.
    QTest::newRow("items to the last byte") << Bytes{0x71, 0x01, 0x72, 0x02, 0x09} << 5 << 2 << 5;
}

void TestKxmsg::getStopsAtEnd()
{
    QFETCH(Bytes, bytes);
    QFETCH(int, capacity);
    QFETCH(int, items);
    QFETCH(int, stopPosition);
    uint8_t data[64] = {};
    std::copy(bytes.begin(), bytes.end(), data);
    kxmsg_t msg;
    kxmsg_init(&msg, data, uint8_t(capacity));
    LineCapture capture;
    int read = 0;
    // Counts items until get reports a stop; no row may print anything.
    while (kxmsg_get(&msg, nullptr, nullptr, nullptr, nullptr) == 0)
        ++read;
    QCOMPARE(read, items);
    QCOMPARE(int(msg.position), stopPosition);
    QCOMPARE(capture.count(), size_t(0));
}

void TestKxmsg::getInvalidTypePrintsAndStays()
{
    // The second item has type 7, which is not a defined type.
    uint8_t data[64] = {0x71, 0x01, 0x33, 0x07, 0x01, 0x02};
    kxmsg_t msg;
    kxmsg_init(&msg, data, 64);
    LineCapture capture;
    QCOMPARE(kxmsg_get(&msg, nullptr, nullptr, nullptr, nullptr), 0);
    QVERIFY(kxmsg_get(&msg, nullptr, nullptr, nullptr, nullptr) != 0);
    // The failed get leaves the position on the bad item and prints one line naming the type as
    // 0x7.
    QCOMPARE(int(msg.position), 2);
    const auto lines = capture.lines();
    QCOMPARE(int(lines.size()), 1);
    QVERIFY2(isCodeErrorLine(lines[0], "0x7"), lines[0].c_str());
}

void TestKxmsg::getArrayPointsIntoMessage()
{
    uint8_t data[64] = {};
    const char name[] = "Kx-Tova";
    kxmsg_t msg;
    kxmsg_init(&msg, data, 64);
    // Only the 7 characters are copied, not the terminating zero, so the u16 item starts at 3 + 7
    // = 10.
    QCOMPARE(kxmsg_put(&msg, 0x34, KXMSG_TYPE_U8_ARRAY, kxmsg_address(name), 7), 0);
    QCOMPARE(kxmsg_put(&msg, 0x32, KXMSG_TYPE_U16, 0x0210, 0), 0);
    kxmsg_rewind(&msg);
    uint32_t id = 0, type = 0;
    uint64_t value = 0;
    uint8_t length = 0;
    QCOMPARE(kxmsg_get(&msg, &id, &type, &value, &length), 0);
    QCOMPARE(int(id), 0x34);
    QCOMPARE(int(length), 7);
    // The value points into the message's copy, not at name.
    QCOMPARE(kxmsg_bytes(value), data + 3);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(kxmsg_bytes(value)), length),
             QByteArray("Kx-Tova"));
    QCOMPARE(kxmsg_get(&msg, &id, &type, &value, &length), 0);
    QCOMPARE(int(id), 0x32);
    QCOMPARE(quint64(value), quint64(0x0210));
}

void TestKxmsg::getAcceptsNullOutputs()
{
    uint8_t data[64] = {0x61, 0x02, 0x04};
    kxmsg_t msg;
    kxmsg_init(&msg, data, 64);
    QCOMPARE(kxmsg_get(&msg, nullptr, nullptr, nullptr, nullptr), 0);
    // Null outputs still advance past the item: 3 bytes for a u8.
    QCOMPARE(int(msg.position), 3);
}

// Every integer type written and read back over a grid of values, packed until
// the message is full, so that layouts and positions agree in both directions.
void TestKxmsg::roundTripOverValues()
{
    const uint64_t values[] = {0,      1,      0x7F,    0x80,  0xFF,   0x100,      0x7FFF,
                               0x8000, 0xFFFF, 0x10000, 48000, 192000, 0x7FFFFFFF, 0xFFFFFFFFULL};
    // Steps through the type values from U8 to U32; mask is the width each of them keeps.
    for (uint8_t type = KXMSG_TYPE_U8; type <= KXMSG_TYPE_U32; ++type) {
        const uint64_t mask = type == KXMSG_TYPE_U8    ? 0xFF
                              : type == KXMSG_TYPE_U16 ? 0xFFFF
                                                       : 0xFFFFFFFFULL;
        uint8_t data[64] = {};
        kxmsg_t msg;
        kxmsg_init(&msg, data, 64);
        int written = 0;
        LineCapture capture;
        for (uint64_t value : values) {
            // Puts stop at the first item that does not fit: at 3 and 4 bytes per item all 14
            // values fit (42 and 56 bytes), at 6 bytes only 10 fit (60 bytes) and the eleventh
            // fails with an error line the capture absorbs.
            if (kxmsg_put(&msg, uint8_t(0x10 + written), type, value, 0) != 0)
                break;
            ++written;
        }
        kxmsg_rewind(&msg);
        int read = 0;
        uint32_t id, gotType;
        uint64_t value;
        // Reading stops at the zero-filled tail, which reads as the end; the ids show the items
        // come back in order.
        while (kxmsg_get(&msg, &id, &gotType, &value, nullptr) == 0) {
            QCOMPARE(int(id), 0x10 + read);
            QCOMPARE(int(gotType), int(type));
            // Each value comes back cut to the type width, so 0x100 as a u8 reads 0.
            QCOMPARE(quint64(value), quint64(values[read] & mask));
            ++read;
        }
        // Exactly the items written are read back, no more and no fewer.
        QCOMPARE(read, written);
        QVERIFY(written > 0);
    }
}

QTEST_APPLESS_MAIN(TestKxmsg)
#include "tst_kxmsg.moc"
