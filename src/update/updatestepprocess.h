// The process that runs the update chain's steps, able to bound the size of
// every file its child writes: the unpacking tool cannot grow a file past
// the bound, whatever the archive's listing claimed (the kernel stops the
// write and, by default, the tool with SIGXFSZ, which ends the step as a
// crash). Its child begins with the panel's starting signal state
// (ProgramProcess).
#pragma once

#include "programprocess.h"

#include <QtGlobal>

class UpdateStepProcess : public ProgramProcess
{
    Q_OBJECT

public:
    explicit UpdateStepProcess(QObject *parent = nullptr);

    // Largest file the next started child may write (bytes); 0: no bound of
    // the panel's own.
    void setFileSizeLimit(qint64 bytes) { fileSizeLimit = bytes; }

protected:
    // The bound, in the child after its start state.
    void prepareChild() override;

private:
    qint64 fileSizeLimit = 0;
};
