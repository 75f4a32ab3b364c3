#pragma once
#include "platform/ui/UIBuilder.h"

class BackupData;

// Builds the cloud backup screen (hidden) over the parent panel: Save to cloud, Load from cloud, Close, and
// the status panel with OK, Try again and Cancel.
class BackupScreenBuilder {
  public:
    static BackupData& build(UIBuilder::Parent parent);
};
