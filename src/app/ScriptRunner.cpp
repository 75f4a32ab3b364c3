#include "app/ScriptRunner.h"

#include "platform/store/PrefsBackend.h"

int ScriptRunner::run(const CommandLine&, std::unique_ptr<PrefsBackend>) {
    return CommandLine::scriptFailed;
}
