#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Groups the sets of one logical action into one transaction of the stored settings, so that a crash
// keeps either all of them or none. Scopes nest: an inner scope joins the outer one and nothing is
// durable before the outermost scope ends. A scope left by an exception undoes its own sets (an inner
// one only its part), then tells the rollback listener which keys went back, so the records held in
// memory can be read again from the store.
class PrefsTransaction {
  public:
    using RollbackListener = std::function<void(const std::vector<std::string>& keys)>;

    PrefsTransaction();
    // Commits or rolls back. A failed commit rolls back and throws StoreError, unless an exception is
    // already on its way.
    ~PrefsTransaction() noexcept(false);
    PrefsTransaction(const PrefsTransaction&) = delete;
    PrefsTransaction& operator=(const PrefsTransaction&) = delete;

    // Open scopes; 0 outside any.
    static int depth();
    // One listener (the data holder); an empty function removes it.
    static void setRollbackListener(RollbackListener listener);

  private:
    friend class PlayerPrefs;
    // Remembers the value a key had before the innermost open scope first changed it.
    static void noteWrite(const std::string& key);
    // The store is being replaced: open scopes end without touching it.
    static void abandon();

    void end(bool keep);

    int exceptions_;
    int depth_;
    uint64_t generation_;
};
