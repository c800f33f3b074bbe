// A simulated Kx-Tova that answers the vendor protocol as the unit does:
// requests 29/30 (and the FX3 pair 45/46) carry one message each; it keeps the
// mixer and interface state the panel sends, answers the status, version,
// meter, gain-reduction, firmware and checksum requests, and ends every reply
// with ITEM_READY. Answers wait in a queue and go out in replies of at most 64
// bytes, never splitting a channel/value run; a meter request while one is
// still queued is merged into it.
//
// Faults on demand: busy for N reads, failing, timing out or stalled requests,
// replies without an end item, an open that fails for a just-arrived unit,
// unplugging while requests run.
//
// Thread-safe: the device worker thread talks to it while tests plug, unplug
// and inspect it from another thread.
#pragma once

#include "simunitstate.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class SimUnit;

// What the simulated back end's open devices reach the unit through. A device
// may outlive its unit (a request holds it open while the test destroys the
// unit): requests through it then fail as on an unplugged unit.
class SimUnitGate
{
public:
    explicit SimUnitGate(SimUnit *unit) : m_unit(unit) {}
    int32_t control(uint8_t requestType, uint8_t bRequest, uint8_t *data, uint16_t length);
    void deviceClosed();
    // The unit is going away: no request enters from now on; waits for the
    // ones inside to leave.
    void shut();

private:
    std::mutex m_mutex;
    std::condition_variable m_left;
    SimUnit *m_unit;
    int m_inside = 0; // requests running in the unit
};

struct SimRequest {
    bool in;                    // unit to host
    uint8_t request;            // bRequest
    uint16_t length;            // wLength
    std::vector<uint8_t> bytes; // what was sent (out) or answered (in, only what the unit sent)
    int32_t result;             // 0, or the failure the back end reported
};

class SimUnit
{
public:
    enum class Direction { Out, In, Both };

    explicit SimUnit(const SimUnitState &start = SimUnitState());
    // Unplugs first (no slot refers to the unit afterwards), ends stalled
    // requests as if unplugged and waits for the requests running in it.
    ~SimUnit();
    SimUnit(const SimUnit &) = delete;
    SimUnit &operator=(const SimUnit &) = delete;

    // Presence on the simulated bus (SimBus::instance()).
    void plug();
    void unplug();
    bool isPlugged() const;
    uintptr_t id() const;     // the bus identity of the latest plugging, never 0
    std::string name() const; // the name the bus reports (the product name)

    // Faults.
    void setBusyReads(int count); // next count replies: ready 0
    // The next count requests fail, after the first `after` of them went through
    // (so that a command's ready poll passes and its reply read fails).
    void failRequests(int count, Direction which = Direction::Both, int after = 0);
    void setFailAlways(bool on, Direction which = Direction::Both);
    void timeOutReads(int count);    // next count IN requests time out
    void setOpenFailures(int count); // next count opens fail
    // The next count requests (either direction) stall, as on a unit that has
    // stopped answering: each blocks until releaseStalled() or until timeout
    // has passed. A released one then goes on as usual; one that timed out
    // fails with USBDEVS_BACKEND_TIMEOUT. Plugging and unplugging end no stall.
    void stallRequests(int count, std::chrono::milliseconds timeout);
    void releaseStalled();
    // Whether at least count requests are blocked in a stall now, waiting up to
    // timeout for it (for tests that act while a transfer is stuck).
    bool waitStalled(int count, std::chrono::milliseconds timeout) const;
    // Whether the unit's own replies carry an end item after the ready item
    // (when there is room; the default). Off, a reply stops after its last item
    // and is shorter than the host asked for, with nothing after it.
    void setEndItems(bool on);

    // Firmware behaviour: room granted per status query (0: none), and whether
    // the unit reports room 0 once the whole image has arrived.
    void setFirmwareRoom(uint32_t room);
    void setFirmwareConfirms(bool on);
    // Offset the unit reports for the next count status queries instead of the
    // true one (the host then queries again).
    void setFirmwareOffsetSkew(int32_t skew, int count);

    // A debug text (ITEM_DEBUGPRINT) to go out with the next answers.
    void queueDebugText(const std::string &text);
    // Replies sent as they are, in order, before anything else: for replies the
    // unit would not build itself (no ready item, several ready items).
    void scriptReply(const std::vector<uint8_t> &bytes);
    // An answer run queued after the answers already waiting and sent whole,
    // as any run: items that are to reach the panel in one reply (a rate and
    // a mode answer together, say). False, and nothing queued, for a run
    // longer than a reply holds beside its ready item.
    bool queueAnswer(const std::vector<uint8_t> &run);

    // State: a copy, or changed in place under the unit's lock.
    SimUnitState state() const;
    void modify(const std::function<void(SimUnitState &)> &change);

    // Log of every request that reached the unit, and the messages it took.
    std::vector<SimRequest> requests() const;
    std::vector<std::vector<uint8_t>> received() const;
    int readCount() const;
    int openCount() const;   // open attempts
    int openDevices() const; // devices opened and not closed yet
    void clearLog();
    // Answers still waiting to go out, in bytes.
    int queuedBytes() const;
    // Answer items with this id queued since the unit was built (clearLog
    // leaves it; scripted replies do not count), and those of them still
    // waiting to go out: whether a question has been taken, and whether its
    // answer has left.
    int answersQueued(uint8_t id) const;
    int answersWaiting(uint8_t id) const;

    // Back-end side (SimBus): one control request (the bytes transferred, or a
    // negative failure); an open attempt, whose device reaches the unit through
    // gate() and reports its closing there.
    int32_t control(uint8_t requestType, uint8_t bRequest, uint8_t *data, uint16_t length);
    int32_t open();
    std::shared_ptr<SimUnitGate> gate() const { return m_gate; }

private:
    friend class SimUnitGate;

    struct Answer { // one run of items that travel together
        std::vector<uint8_t> bytes;
        bool meter = false; // part of a meter answer
    };

    void take(const uint8_t *bytes, uint16_t length); // one received message
    void enqueue(std::vector<uint8_t> run, bool meter = false);
    int32_t reply(uint8_t *data, uint16_t length); // one outgoing message
    void queueMeter();
    void queueFirmwareStatus();
    bool failNow(bool in);
    // Blocks a stalled request (lock held on entry and exit); false when it
    // timed out.
    bool stall(std::unique_lock<std::mutex> &lock);
    void deviceClosed();

    const std::shared_ptr<SimUnitGate> m_gate;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed; // stalls begin, end or are released
    SimUnitState m_state;
    std::vector<Answer> m_queue;
    std::deque<std::vector<uint8_t>> m_scripted; // taken from the front
    std::vector<SimRequest> m_log;
    std::vector<std::vector<uint8_t>> m_received;
    bool m_plugged = false;
    uintptr_t m_id = 0;
    int m_busyReads = 0;
    int m_failOut = 0;
    int m_failIn = 0;
    int m_passOut = 0; // requests let through before m_failOut counts
    int m_passIn = 0;
    bool m_failAlwaysOut = false;
    bool m_failAlwaysIn = false;
    int m_timeOutReads = 0;
    int m_openFailures = 0;
    bool m_endItems = true;
    int m_reads = 0;
    int m_answersQueued[256] = {}; // by item id
    int m_opens = 0;
    int m_openDevices = 0;
    int m_stallCount = 0; // requests still to stall
    std::chrono::milliseconds m_stallTimeout{0};
    int m_stalled = 0;           // requests blocked in a stall now
    uint64_t m_stallRelease = 0; // counts releaseStalled() calls
    bool m_dying = false;        // the destructor runs: stalls end
    uint32_t m_fwRoom = 256;
    bool m_fwConfirms = true;
    int32_t m_fwSkew = 0;
    int m_fwSkewCount = 0;
    uint32_t m_fwWindow = 0; // room left in the window granted last
};
