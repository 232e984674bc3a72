#pragma once

// Hears when what the last run recorded (counts, trace, output log) changed in a way that
// cannot be seen by polling: a new run, a pause, the end, a step back.
class RunInsightListener {
public:
    virtual void RunInsightChanged() = 0;
    // A new run begins; what the user did during the last one no longer counts.
    virtual void RunStarted() = 0;
    // The run's first `write` went to the output log without stopping in the dialog.
    virtual void FirstOutputLogged() = 0;

protected:
    ~RunInsightListener() = default;
};
