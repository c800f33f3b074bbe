// A device front end that lives and dies without any application object (a
// program that never gets as far as creating one): calls queue their work for
// a worker thread that never needs to start, and destruction is clean.
#include "qkxdevice.h"
#include "sleeprecorder.h"

#include <cstdio>

int main()
{
    SleepRecorder noSleep;
    {
        QKxDevice device;
        device.set_fader(KXMSG_CH_INPUT, 1, 0); // no unit: one read, which fails
        device.request_version();
        if (device.is_selected()) {
            std::puts("FAIL: presence answered without a worker reply");
            return 1;
        }
    }
    std::puts("PASS: built, used and destroyed without an application object");
    return 0;
}
