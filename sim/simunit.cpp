/*
 * Simulates the unit behind the bus: it reads the host's out messages, applies each item to its
 * state or queues answer runs, and returns queued runs on in-reads, each reply ending with a ready
 * item. State, counters and fault settings share one mutex, which control holds for the whole
 * transfer, so test-thread calls never land in the middle of a request. Each fault setting is used
 * up one matching request at a time, in a fixed order inside control. The gate is the only path
 * from an open device to the unit and lets the destructor wait out transfers still in flight.
 */
#include "simunit.h"

#include "kxitems.h"
#include "kxmsg.h"
#include "simbus.h"
#include "usbdevs_backend.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

// Back-end codes the unit answers with besides the named ones.
constexpr int32_t kAccessDenied = -3;
// kStall answers requests the unit does not know; kAccessDenied answers an open while open
// failures are set.
constexpr int32_t kStall = -9;

// Bytes an answer run may take so that ITEM_READY (3 bytes) still fits.
constexpr int kReadyItemSize = 3;
// Every reply must keep room for ITEM_READY, so a single run longer than this could never be sent.
constexpr int kLongestAnswer = KXMSG_MAX_LENGTH - kReadyItemSize;

// Starts at 1 and grows with each plug, so a replugged unit gets a new id. It is atomic because it
// is shared by all units, each of which locks only its own mutex.
std::atomic<uintptr_t> nextId{1};

// Builds one answer run item by item.
class RunWriter
{
public:
    RunWriter() { kxmsg_init(&m_msg, m_data, sizeof m_data); }
    RunWriter &u8(uint8_t id, uint32_t value) { return put(id, KXMSG_TYPE_U8, value, 0); }
    RunWriter &u16(uint8_t id, uint32_t value) { return put(id, KXMSG_TYPE_U16, value, 0); }
    RunWriter &u32(uint8_t id, uint32_t value) { return put(id, KXMSG_TYPE_U32, value, 0); }
    RunWriter &text(uint8_t id, const std::string &text)
    {
        // The text is clipped so that the 3-byte header (id, type, length) plus the text stays
        // within kLongestAnswer.
        const size_t length = std::min<size_t>(text.size(), kLongestAnswer - 3);
        if (length == 0) // an empty array: the length byte only
            return put(id, KXMSG_TYPE_U8_ARRAY, kxmsg_address(text.data()), 0, true);
        return put(id, KXMSG_TYPE_U8_ARRAY, kxmsg_address(text.data()), uint8_t(length));
    }
    std::vector<uint8_t> bytes() const
    {
        return std::vector<uint8_t>(m_data, m_data + m_msg.position);
    }

private:
    RunWriter &put(uint8_t id, uint8_t type, uint64_t value, uint8_t length, bool empty = false)
    {
        if (empty) { // the codec has no form for a zero-length array; write it by hand
            // With fewer than 3 bytes left, the empty array is dropped without a trace.
            if (m_msg.capacity - m_msg.position >= 3) {
                m_data[m_msg.position] = id;
                m_data[m_msg.position + 1] = KXMSG_TYPE_U8_ARRAY;
                m_data[m_msg.position + 2] = 0;
                m_msg.position += 3;
            }
            return *this;
        }
        kxmsg_put(&m_msg, id, type, value, length);
        return *this;
    }

    uint8_t m_data[KXMSG_MAX_LENGTH] = {};
    kxmsg_t m_msg;
};

// Requests the unit answers with one byte of its state: request id, answer
// id (the same, except for the power-save setting), the state field.
struct StatusAnswer {
    uint8_t request;
    uint8_t answer;
    uint8_t SimUnitState::*field;
};

const StatusAnswer kStatusAnswers[] = {
    {ITEM_GET_CLOCKSOURCE, ITEM_GET_CLOCKSOURCE, &SimUnitState::clockSource},
    {ITEM_GET_CLOCKLOCK, ITEM_GET_CLOCKLOCK, &SimUnitState::clockLock},
    {ITEM_GET_DSPMODE, ITEM_GET_DSPMODE, &SimUnitState::dspMode},
    {ITEM_GET_AESCBIT, ITEM_GET_AESCBIT, &SimUnitState::aesCbit},
    {ITEM_GET_ADAT_X4MODE, ITEM_GET_ADAT_X4MODE, &SimUnitState::adatX4Mode},
    {ITEM_GET_USB_SPEED, ITEM_GET_USB_SPEED, &SimUnitState::usbSpeed},
    {ITEM_GET_AUTOPOWERSAVE, ITEM_AUTOPOWERSAVE, &SimUnitState::autoPowerSave},
};

// Linear lookup; any request id not in the table gives null, which take counts as ignored.
const StatusAnswer *statusAnswer(uint32_t request)
{
    for (const StatusAnswer &entry : kStatusAnswers)
        if (entry.request == request)
            return &entry;
    return nullptr;
}

// The channel a context names: input 1..20 or stereo bus 1..2; null otherwise.
SimChannel *channelOf(SimUnitState &state, uint32_t type, uint32_t number)
{
    // Numbers are 1-based, so channel 0 or input 21 gives null, and the item that uses it counts
    // as ignored.
    if (type == KXMSG_CH_INPUT && number >= 1 && number <= 20)
        return &state.input[number - 1];
    if (type == KXMSG_CH_STEREOBUS && number >= 1 && number <= 2)
        return &state.stereoBus[number - 1];
    return nullptr;
}

} // namespace

// m_inside counts callers between leaving the gate lock and returning, so shut can wait for it to
// reach zero. The unit call runs without the gate lock held; the unit's own lock puts transfers in
// order.
int32_t SimUnitGate::control(uint8_t requestType, uint8_t bRequest, uint8_t *data, uint16_t length)
{
    SimUnit *unit = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_unit)
            return USBDEVS_BACKEND_NO_DEVICE;
        unit = m_unit;
        ++m_inside;
    }
    const int32_t result = unit->control(requestType, bRequest, data, length);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (--m_inside == 0)
        m_left.notify_all();
    return result;
}

// Holding the gate lock keeps the unit alive during the call, because shut must take the same lock
// before it clears m_unit.
void SimUnitGate::deviceClosed()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_unit)
        m_unit->deviceClosed();
}

// Once this returns, no transfer is inside the unit and none can enter it.
void SimUnitGate::shut()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_unit = nullptr;
    m_left.wait(lock, [this] { return m_inside == 0; });
}

SimUnit::SimUnit(const SimUnitState &start)
    : m_gate(std::make_shared<SimUnitGate>(this)), m_state(start)
{}

// The order matters. forget first removes the slot from every group. m_dying then wakes any
// stalled transfer, which finds the unit dying and answers no-device. shut then waits for those
// transfers to leave. Without the m_dying wake-up, shut would wait out every stall time-out.
SimUnit::~SimUnit()
{
    SimBus::instance().forget(this);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_dying = true;
        m_changed.notify_all();
    }
    m_gate->shut();
}

// A second plug does nothing. Each plug takes a new id and drops answers left from the previous
// connection. The bus is called after the unit lock is released, because SimBus::plug reads id()
// and name(), which take that same non-recursive mutex.
void SimUnit::plug()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_plugged)
            return;
        m_plugged = true;
        m_id = nextId.fetch_add(1);
        m_queue.clear();
    }
    SimBus::instance().plug(this);
}

// State and queued answers stay; a later plug clears the queue.
void SimUnit::unplug()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_plugged)
            return;
        m_plugged = false;
    }
    SimBus::instance().unplug(this);
}

bool SimUnit::isPlugged() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_plugged;
}

uintptr_t SimUnit::id() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_id;
}

std::string SimUnit::name() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state.productName;
}

void SimUnit::setBusyReads(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_busyReads = count;
}

// Direction::In sets only the read counters, Direction::Out only the write counters, and any other
// value sets both. `after` requests pass before the failures start: failRequests(2, Out, 1) lets
// the next write pass, fails the two after it, then passes again.
void SimUnit::failRequests(int count, Direction which, int after)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (which != Direction::In) {
        m_failOut = count;
        m_passOut = after;
    }
    if (which != Direction::Out) {
        m_failIn = count;
        m_passIn = after;
    }
}

void SimUnit::setFailAlways(bool on, Direction which)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (which != Direction::In)
        m_failAlwaysOut = on;
    if (which != Direction::Out)
        m_failAlwaysIn = on;
}

// Used only by in-requests, and only after the stall and no-device checks.
void SimUnit::timeOutReads(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_timeOutReads = count;
}

void SimUnit::setOpenFailures(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_openFailures = count;
}

void SimUnit::setEndItems(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_endItems = on;
}

void SimUnit::stallRequests(int count, std::chrono::milliseconds timeout)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stallCount = count;
    m_stallTimeout = timeout;
}

// A counter rather than a flag: stall compares it with the value seen on entry, so one release
// frees every transfer stalled at that moment and none that stalls later.
void SimUnit::releaseStalled()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_stallRelease;
    m_changed.notify_all();
}

// Counts transfers stalled right now, not all transfers that have stalled.
bool SimUnit::waitStalled(int count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_stalled >= count; });
}

// Called with the lock held; wait_for releases it so the test thread can release or watch. Returns
// false on time-out, which control answers with a time-out. A release or a dying unit lets the
// transfer go on: a live unit then handles it normally, a dying one answers no-device.
bool SimUnit::stall(std::unique_lock<std::mutex> &lock)
{
    const uint64_t release = m_stallRelease;
    ++m_stalled;
    m_changed.notify_all();
    const bool released = m_changed.wait_for(lock, m_stallTimeout,
                                             [&] { return m_stallRelease != release || m_dying; });
    --m_stalled;
    return released;
}

void SimUnit::setFirmwareRoom(uint32_t room)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fwRoom = room;
}

void SimUnit::setFirmwareConfirms(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fwConfirms = on;
}

// The skew applies to the offset of the next `count` status answers only.
void SimUnit::setFirmwareOffsetSkew(int32_t skew, int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fwSkew = skew;
    m_fwSkewCount = count;
}

// Queued like any other answer; the next read that has room delivers it.
void SimUnit::queueDebugText(const std::string &text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    enqueue(RunWriter().text(ITEM_DEBUGPRINT, text).bytes());
}

// Scripted replies go out before the queue and ignore the busy setting; they are taken one per
// read.
void SimUnit::scriptReply(const std::vector<uint8_t> &bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripted.push_back(bytes);
}

// The size is checked before locking because it depends only on the run. An oversized run is
// refused: reply never splits a run, so it would block every answer queued behind it.
bool SimUnit::queueAnswer(const std::vector<uint8_t> &run)
{
    if (run.size() > size_t(kLongestAnswer))
        return false; // it would never fit and hold up every answer after it
    std::lock_guard<std::mutex> lock(m_mutex);
    enqueue(run);
    return true;
}

namespace {

// Calls item(id) for each item of an answer run.
template <typename Item>
void forEachItem(std::vector<uint8_t> run, Item item)
{
    // The run is taken by value so the codec reads a buffer of its own.
    kxmsg_t msg;
    kxmsg_init(&msg, run.data(), uint8_t(run.size()));
    uint32_t id = 0, type = 0;
    uint64_t value = 0;
    uint8_t length = 0;
    while (kxmsg_get(&msg, &id, &type, &value, &length) == 0)
        item(uint8_t(id));
}

} // namespace

// The caller holds m_mutex. m_answersQueued counts every item id ever queued and is not reduced
// when an answer is delivered, nor reset by clearLog or plug; answersWaiting counts only what is
// still in the queue.
void SimUnit::enqueue(std::vector<uint8_t> run, bool meter)
{
    forEachItem(run, [this](uint8_t id) { ++m_answersQueued[id]; });
    m_queue.push_back({std::move(run), meter});
}

int SimUnit::answersQueued(uint8_t id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_answersQueued[id];
}

int SimUnit::answersWaiting(uint8_t id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int waiting = 0;
    for (const Answer &answer : m_queue)
        forEachItem(answer.bytes, [id, &waiting](uint8_t item) { waiting += item == id ? 1 : 0; });
    return waiting;
}

SimUnitState SimUnit::state() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

void SimUnit::modify(const std::function<void(SimUnitState &)> &change)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    change(m_state);
}

std::vector<SimRequest> SimUnit::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_log;
}

std::vector<std::vector<uint8_t>> SimUnit::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

int SimUnit::readCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_reads;
}

int SimUnit::openCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_opens;
}

int SimUnit::openDevices() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_openDevices;
}

void SimUnit::deviceClosed()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    --m_openDevices;
}

// The queue, the state, the open counts and the queued-answer counts stay.
void SimUnit::clearLog()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.clear();
    m_received.clear();
    m_reads = 0;
}

int SimUnit::queuedBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int bytes = 0;
    for (const Answer &answer : m_queue)
        bytes += int(answer.bytes.size());
    return bytes;
}

// Every attempt counts, failed or not. The unplugged check comes first, so open failures are not
// used up while the unit is away.
int32_t SimUnit::open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_opens;
    if (!m_plugged)
        return USBDEVS_BACKEND_NO_DEVICE;
    if (m_openFailures > 0) {
        --m_openFailures;
        return kAccessDenied;
    }
    ++m_openDevices;
    return 0;
}

// The always flag wins and uses up nothing. Passes are used up only while failures are still set.
bool SimUnit::failNow(bool in)
{
    if (in ? m_failAlwaysIn : m_failAlwaysOut)
        return true;
    int &count = in ? m_failIn : m_failOut;
    int &pass = in ? m_passIn : m_passOut;
    if (count > 0 && pass > 0) {
        --pass;
        return false;
    }
    if (count > 0) {
        --count;
        return true;
    }
    return false;
}

// Checks run in a fixed order: stall (even when unplugged), no-device, read time-out, I/O failure,
// then the request itself. A counter is used up only when its check is reached, so a read while
// unplugged leaves m_timeOutReads unchanged.
int32_t SimUnit::control(uint8_t requestType, uint8_t bRequest, uint8_t *data, uint16_t length)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Bit 7 of bmRequestType is the USB direction bit; when set, the transfer is device-to-host.
    const bool in = (requestType & 0x80) != 0;
    SimRequest logged{in, bRequest, length, {}, 0};
    int32_t result = 0;
    bool timedOut = false;
    if (m_stallCount > 0) {
        --m_stallCount;
        timedOut = !stall(lock);
    }
    if (timedOut) {
        result = USBDEVS_BACKEND_TIMEOUT;
    } else if (!m_plugged || m_dying) {
        result = USBDEVS_BACKEND_NO_DEVICE;
    } else if (in && m_timeOutReads > 0) {
        --m_timeOutReads;
        result = USBDEVS_BACKEND_TIMEOUT;
    } else if (failNow(in)) {
        result = USBDEVS_BACKEND_IO;
    } else if (!in && (bRequest == 29 || bRequest == 45) && length <= KXMSG_MAX_LENGTH) {
        logged.bytes.assign(data, data + length);
        m_received.push_back(logged.bytes);
        take(data, length);
        // A write reports every byte as taken, even when take ignores some items.
        result = length;
    } else if (in && (bRequest == 30 || bRequest == 46) && length <= KXMSG_MAX_LENGTH) {
        ++m_reads;
        result = reply(data, length);
        logged.bytes.assign(data, data + result);
    } else {
        result = kStall; // a request the unit does not know
    }
    // The log keeps only error codes; a positive byte count is stored as 0.
    logged.result = result < 0 ? result : 0;
    m_log.push_back(std::move(logged));
    return result;
}

// While any meter run is still queued, a new request adds nothing. Otherwise 22 runs are queued,
// inputs 1..20 and then stereo bus 1 and 2 (i - 19 gives 1 and 2), with the levels as they stand
// at request time.
void SimUnit::queueMeter()
{
    for (const Answer &answer : m_queue)
        if (answer.meter)
            return; // still answering an earlier request: one answer serves both
    for (int i = 0; i < 22; ++i) {
        const bool input = i < 20;
        RunWriter run;
        run.u8(ITEM_CH, input ? KXMSG_CH_INPUT : KXMSG_CH_STEREOBUS)
            .u8(ITEM_CH_NUM, input ? i + 1 : i - 19)
            .u16(ITEM_METER, m_state.meter[i]);
        enqueue(run.bytes(), true);
    }
}

// offset is the number of image bytes received so far. With fwSize 1000, 1000 bytes in and
// confirms on, the answer is room 0 and offset 1000. With skew -100, an offset of 600 is reported
// as 500, but the window granted is still the room, not the skew.
void SimUnit::queueFirmwareStatus()
{
    ++m_state.fwStatusQueries;
    uint32_t offset = uint32_t(m_state.fwImage.size());
    uint32_t room = m_fwRoom;
    if (offset >= m_state.fwSize && m_fwConfirms)
        room = 0; // everything arrived: nothing more to take
    if (m_fwSkewCount > 0) {
        --m_fwSkewCount;
        offset = uint32_t(int64_t(offset) + m_fwSkew);
    }
    m_fwWindow = room;
    RunWriter run;
    run.u32(ITEM_FW_ROOM, room).u32(ITEM_FW_OFFSET, offset);
    enqueue(run.bytes());
}

// The message is copied into a local buffer because an empty write may come with no data. Context
// items (CH, CH_NUM, SRC, DST, send, EQ, comp and reverb values) only collect values. Commit items
// (ASSIGN_CH, SEND, EQ_ON, COMP_ON, REVERB, channel setters) apply them, and a commit without a
// valid context counts as ignored. Context lasts only for one message: CH input, CH_NUM 3, FADER
// -10 sets input[2].fader to -10.
void SimUnit::take(const uint8_t *bytes, uint16_t length)
{
    uint8_t copy[KXMSG_MAX_LENGTH] = {};
    if (length) // an empty message comes without data
        std::memcpy(copy, bytes, length);
    kxmsg_t msg;
    kxmsg_init(&msg, copy, uint8_t(length));

    // Context and the values of runs that a later item commits.
    uint32_t type = 0, number = 0;
    uint32_t srcType = 0, srcNumber = 0, dstType = 0, dstNumber = 0;
    // These defaults apply when SEND comes without SEND_POS or SEND_LEVEL in the same message.
    uint8_t sendPoint = 1;
    int8_t sendLevel = -127;
    uint8_t band = 0;
    // EQ and comp values start from their defaults in each message. Reverb starts from the current
    // state, so a partial reverb message changes only the fields it names.
    SimEqBand eq;
    SimComp comp;
    SimReverb reverb = m_state.reverb;

    SimUnitState &s = m_state;
    uint32_t id = 0, itemType = 0;
    uint64_t value = 0;
    uint8_t itemLength = 0;
    while (kxmsg_get(&msg, &id, &itemType, &value, &itemLength) == 0) {
        const uint8_t byte = uint8_t(value);
        // Looked up before the item is applied, so a CH or CH_NUM item takes effect from the next
        // item on.
        SimChannel *channel = channelOf(s, type, number);
        switch (id) {
        case ITEM_CH:
            type = byte;
            break;
        case ITEM_CH_NUM:
            number = byte;
            break;
        case ITEM_SRC:
            srcType = type;
            srcNumber = number;
            break;
        case ITEM_DST:
            dstType = type;
            dstNumber = number;
            break;
        case ITEM_ASSIGN_CH:
            if (dstType == KXMSG_CH_LINEOUT && dstNumber >= 1 && dstNumber <= 20)
                s.lineOut[dstNumber - 1] = {uint8_t(srcType), uint8_t(srcNumber)};
            else
                ++s.ignoredItems;
            break;
        case ITEM_SEND_POS:
            sendPoint = byte;
            break;
        case ITEM_SEND_LEVEL:
            sendLevel = int8_t(byte);
            break;
        case ITEM_SEND: {
            // Only inputs and stereo bus 1 can be send sources; bus 2 is always ignored.
            SimChannel *source = (srcType == KXMSG_CH_STEREOBUS && srcNumber != 1)
                                     ? nullptr
                                     : channelOf(s, srcType, srcNumber);
            if (source && dstType == KXMSG_CH_AUX && dstNumber >= 1 && dstNumber <= 4)
                source->send[dstNumber - 1] = {sendPoint, sendLevel};
            else
                ++s.ignoredItems;
            break;
        }
        case ITEM_RETURN_LEVEL:
            s.returnLevel = int8_t(byte);
            break;
        case ITEM_RETURN_ON:
            s.returnOn = byte;
            break;
        case ITEM_SEND_STEREOBUS:
            s.sendStereoBus = byte;
            break;
        case ITEM_TRUEBYPASS:
            s.trueBypass = byte;
            break;

        case ITEM_FADER:
            channel ? void(channel->fader = int8_t(byte)) : void(++s.ignoredItems);
            break;
        case ITEM_PAN:
            channel ? void(channel->pan = int8_t(byte)) : void(++s.ignoredItems);
            break;
        case ITEM_MUTE:
            channel ? void(channel->mute = byte) : void(++s.ignoredItems);
            break;
        case ITEM_SOLO:
            channel ? void(channel->solo = byte) : void(++s.ignoredItems);
            break;
        case ITEM_PHASE:
            channel ? void(channel->phase = byte) : void(++s.ignoredItems);
            break;

        case ITEM_EQ_BAND:
            band = byte;
            break;
        case ITEM_EQ_GAIN:
            eq.gain = byte;
            break;
        case ITEM_EQ_FREQ:
            eq.frequency = byte;
            break;
        case ITEM_EQ_Q:
            eq.q = byte;
            break;
        case ITEM_EQ_ON:
            // EQ applies only to inputs, bands 1..4. eqOn is per channel, so the last band
            // committed sets it.
            if (channel && type == KXMSG_CH_INPUT && band >= 1 && band <= 4) {
                channel->eq[band - 1] = eq;
                channel->eqOn = byte;
            } else {
                ++s.ignoredItems;
            }
            break;

        case ITEM_COMP_THRESHOLD:
            comp.threshold = int8_t(byte);
            break;
        case ITEM_COMP_RATIO:
            comp.ratio = byte;
            break;
        case ITEM_COMP_ATTACK:
            comp.attack = byte;
            break;
        case ITEM_COMP_RELEASE:
            comp.release = byte;
            break;
        case ITEM_COMP_GAIN:
            comp.gain = byte;
            break;
        case ITEM_COMP_CH_TYPE:
            comp.linkKind = byte;
            break;
        case ITEM_COMP_ON:
            // The local value changes even when the commit is ignored; the state does not.
            comp.on = byte;
            if (channel && type == KXMSG_CH_INPUT)
                channel->comp = comp;
            else
                ++s.ignoredItems;
            break;

        case ITEM_REVERB_TYPE:
            reverb.type = byte;
            break;
        case ITEM_REVERB_PREDELAY:
            reverb.preDelay = byte;
            break;
        case ITEM_REVERB_TIME:
            reverb.time = byte;
            break;
        case ITEM_REVERB_DIFFUSION:
            reverb.diffusion = byte;
            break;
        case ITEM_REVERB:
            s.reverb = reverb;
            ++s.reverbCommits;
            break;

        case ITEM_SET_HZ:
            s.hz = uint32_t(value);
            break;
        case ITEM_SET_CLOCKSOURCE:
            s.clockSource = byte;
            break;
        case ITEM_SET_AESCBIT:
            s.aesCbit = byte;
            break;
        case ITEM_SET_ADAT_X4MODE:
            s.adatX4Mode = byte;
            break;
        case ITEM_SET_DIGITAL_IN_TYPE:
            s.digitalInType = byte;
            break;
        case ITEM_SET_DSPMODE:
            s.dspMode = byte;
            break;
        case ITEM_SET_MICPRE_MODE:
            s.micpreMode = byte;
            break;
        case ITEM_CONFIG_SAVE:
            ++s.configSaves;
            break;
        case ITEM_DEBUG_LED_ALLON:
            s.ledAllOn = byte;
            break;

        case ITEM_GET_HZ:
            enqueue(RunWriter().u32(ITEM_GET_HZ, s.hz).bytes());
            break;
        case ITEM_GET_VERSION:
            // The version answer goes out as five separate runs. Each must fit a reply whole, but
            // several may share one reply.
            enqueue(RunWriter().u16(ITEM_VERSION, s.version).bytes());
            enqueue(RunWriter().u16(ITEM_BUILD, s.build).bytes());
            enqueue(RunWriter().text(ITEM_PRODUCTNAME, s.productName).bytes());
            enqueue(RunWriter().text(ITEM_BUILDDATE, s.buildDate).bytes());
            enqueue(RunWriter().text(ITEM_BUILDTIME, s.buildTime).bytes());
            break;
        case ITEM_GET_METER:
            queueMeter();
            break;
        case ITEM_GET_GRMETER:
            // Uses the channel context at this point; anything but inputs 1..20 is ignored.
            if (type == KXMSG_CH_INPUT && number >= 1 && number <= 20) {
                RunWriter run;
                run.u8(ITEM_CH, type)
                    .u8(ITEM_CH_NUM, number)
                    .u16(ITEM_GRMETER, s.grMeter[number - 1]);
                enqueue(run.bytes());
            } else {
                ++s.ignoredItems;
            }
            break;

        // The window goes back to 0, so data sent before the next status request is ignored.
        case ITEM_FW_START:
            s.fwSize = uint32_t(value);
            s.fwImage.clear();
            s.fwDataLengths.clear();
            s.fwDataIds.clear();
            m_fwWindow = 0;
            break;
        case ITEM_FW_STATUS:
            queueFirmwareStatus();
            break;
        case ITEM_FW_DATA:
        case ITEM_FW_DATA_END:
            // Only what fits in the window granted by the last status answer.
            if (itemType == KXMSG_TYPE_U8_ARRAY && itemLength <= m_fwWindow) {
                // Example: with room 256 granted, a 200-byte item is taken and leaves 56, and a
                // following 100-byte item is ignored. DATA and DATA_END are handled alike; their
                // ids are recorded in order.
                const uint8_t *payload = kxmsg_bytes(value);
                s.fwImage.insert(s.fwImage.end(), payload, payload + itemLength);
                s.fwDataLengths.push_back(itemLength);
                s.fwDataIds.push_back(uint8_t(id));
                m_fwWindow -= itemLength;
            } else {
                ++s.ignoredItems;
            }
            break;
        case ITEM_GET_FW_CHECKSUM: {
            // Our unit's checksum: the 32-bit sum of the image bytes, seeded with
            // the value the host passes.
            uint32_t sum = uint32_t(value);
            // Unsigned addition wraps modulo 2^32.
            for (uint8_t b : s.fwImage)
                sum += b;
            enqueue(RunWriter().u32(ITEM_FW_CHECKSUM, sum).bytes());
            break;
        }
        default:
            // Status requests are answered with one byte of state, the power-save request under a
            // different answer id.
            if (const StatusAnswer *status = statusAnswer(id))
                enqueue(RunWriter().u8(status->answer, s.*(status->field)).bytes());
            else
                ++s.ignoredItems;
            break;
        }
    }
}

// Scripted replies come first, cut to the host's length. Otherwise a busy read delivers no runs
// and reports ready 0. A normal read takes whole runs from the front of the queue while they still
// fit with the ready item, stopping at the first that does not, so the order is kept.
int32_t SimUnit::reply(uint8_t *data, uint16_t length)
{
    if (!m_scripted.empty()) {
        const std::vector<uint8_t> scripted = std::move(m_scripted.front());
        m_scripted.pop_front();
        const size_t n = std::min<size_t>(scripted.size(), length);
        if (n)
            std::memcpy(data, scripted.data(), n);
        return int32_t(n);
    }
    uint8_t out[KXMSG_MAX_LENGTH] = {};
    kxmsg_t msg;
    // The capacity is the host's requested length (at most KXMSG_MAX_LENGTH, checked in control),
    // so a short read gets fewer runs.
    kxmsg_init(&msg, out, uint8_t(length));
    const bool busy = m_busyReads > 0;
    if (busy) {
        --m_busyReads; // busy: the answers wait
    } else {
        size_t taken = 0;
        while (taken < m_queue.size()) {
            const std::vector<uint8_t> &run = m_queue[taken].bytes;
            if (int(msg.position) + int(run.size()) + kReadyItemSize > int(msg.capacity))
                break; // a run goes whole into a reply or waits for the next one
            std::memcpy(out + msg.position, run.data(), run.size());
            msg.position = uint8_t(msg.position + run.size());
            ++taken;
        }
        m_queue.erase(m_queue.begin(), m_queue.begin() + long(taken));
    }
    kxmsg_put(&msg, ITEM_READY, KXMSG_TYPE_U8, busy ? 0 : 1, 0);
    if (m_endItems)
        kxmsg_put(&msg, ITEM_END, KXMSG_TYPE_END, 0, 0); // dropped when there is no room
    std::memcpy(data, out, msg.position);
    // Returns the bytes written: at least the ready item, unless a scripted reply came first.
    return msg.position;
}
