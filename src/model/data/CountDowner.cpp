/*
 * Runs the countdown as a routine that updates the label, waits, and ends by raising onFinish.
 */
#include "model/data/CountDowner.h"

#include "model/data/DatePassHelper.h"
#include "platform/core/WaitForSeconds.h"
#include "platform/ui/Text.h"

Routine CountDowner::countDownCor(int start) {
    int n = start;
    while (true) {
        if (parts_.labelTime) parts_.labelTime->setText(DatePassHelper::splitSecondToString(n));
        // Tested after the label is set, so 0 is shown too: a start of 2 shows 2, 1, 0 and
        // finishes after two waits.
        if (n <= 0) break;
        co_await WaitForSeconds{1.0f};
        --n;
    }
    onFinish.emit();
}
