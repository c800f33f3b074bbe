// Root without capabilities, for fault tests that must hold as root too:
// such a process reads, writes and searches only what the mode bits allow
// uid 0 as the owner or as anybody. Unlike a switch to another user, it
// needs no way into the test's folder for that user (a build root may leave
// / at mode 0700). Any other user keeps what it has.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// Gives up every capability of the calling process (all its threads that
// start later); true when done or when there was none to give up.
inline bool dropPrivileges()
{
    if (::geteuid() != 0)
        return true;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    return ::syscall(SYS_capset, &header, none) == 0;
}
