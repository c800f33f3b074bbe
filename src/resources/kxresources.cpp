#include "kxresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initOnce()
{
    Q_INIT_RESOURCE(kxresources);
}

void kx_init_resources()
{
    static const bool done = (initOnce(), true);
    Q_UNUSED(done);
}
