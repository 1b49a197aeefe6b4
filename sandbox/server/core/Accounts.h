#pragma once

#include "sandbox/server/Account.h"

#include <set>

namespace Sandbox {

/// All accounts, one file each.
class Accounts {
public:
    explicit Accounts(Files::Path folder);

    /// Throws KeyNotFoundError.
    Account& Get(const std::string& id);
    Account* Find(const std::string& provider, const std::string& subject);
    Account& Create(const std::string& provider, const std::string& subject);
    std::vector<std::string> Ids() const;
    /// Saves those that were handed out since the last time.
    void Save();

private:
    Files::Path m_folder;
    std::map<std::string, Account> m_accounts;
    std::set<Account*> m_handedOut;
};

} // namespace Sandbox
