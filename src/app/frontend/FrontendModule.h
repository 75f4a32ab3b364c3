#pragma once
#include "app/FrontendApi.h"

// The front-end module's side of FrontendApi: the window, its script host, pictures and notices.
class FrontendModule : public FrontendApi {
  public:
    void handOver(FrontendGame game) override;
    int play(const Frontend::Options& options, std::unique_ptr<PrefsBackend> store) override;
    std::unique_ptr<ScriptHost> openScriptWindow(const Frontend::Options& options,
                                                 std::unique_ptr<PrefsBackend> store) override;
    std::unique_ptr<FrameShooter> shooter() override;
    bool notice(const std::string& title, const std::string& text) override;
};
