/*
 * Defines the request flag, which is down when the process starts.
 */
#include "model/data/NextLevelRequest.h"

bool NextLevelRequest::requested_ = false;
