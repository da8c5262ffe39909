/*
 * Joins the core-dump guard and the standard-stream hold into one call.
 */
#include "app/ProcessStart.h"

#include "app/NoCoreDumps.h"
#include "app/StandardStreams.h"

void SecureProcess() {
    KeepSecretsOutOfCoreDumps();
    HoldClosedStandardStreams();
}
