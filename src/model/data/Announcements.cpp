/*
 * Holds the single set of signals for the process, built on the first get().
 */
#include "model/data/Announcements.h"

Announcements& Announcements::get() {
    static Announcements announcements;
    return announcements;
}
