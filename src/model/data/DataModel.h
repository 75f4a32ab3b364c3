#pragma once
#include <string>

#include "platform/store/RecordJson.h"

// Base of every persistent record: one compact JSON object per record in the stored settings, under the
// record's type name.
class DataModel {
  public:
    virtual ~DataModel() = default;

    // Storage key and authored-content name, namespace included ("Shop.ShopDefine").
    virtual std::string typeName() const = 0;
    // Lists the persistent fields in declaration order; used both to write and to read.
    virtual void fields(RecordFields& f) = 0;

    virtual void save();
    virtual void initFirstTime() = 0;
    // Reserved for a remote source; nothing loads records that way.
    virtual void loadFromRemote() {}
    // Brings the record to its stored state, creating and storing the first-run state when there is none.
    virtual void loadFromPref();

    // Overwrites the record from a JSON object text, then saves it. False (record untouched) when the text
    // is not a JSON object.
    bool loadFromJson(const std::string& jsonData);

    // Fills the record with its authored default from assets/data/<typeName>.json. ContentError naming the
    // file and member when the file is missing or broken.
    void loadAuthored();

    std::string toJson();

  protected:
    // The key the record is stored under; LevelData stores one entry per level.
    virtual std::string prefKey() const { return typeName(); }
};
