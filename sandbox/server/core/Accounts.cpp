/*
 * Keeps the accounts in a map by id, each tied to a JSON file in one folder, named after the id.
 * Find and Create hand accounts out through Get, which notes them, so that Save can write just
 * those without knowing what the callers changed.
 */
#include "sandbox/server/core/Accounts.h"

namespace Sandbox {

Accounts::Accounts(Files::Path folder)
    : m_folder(std::move(folder))
{
    for (const Files::Path& file : Files::List(m_folder)) {
        if (file.extension() == ".json")
            m_accounts.try_emplace(file.stem().string(), file);
    }
}

Account& Accounts::Get(const std::string& id)
{
    const auto found = m_accounts.find(id);
    if (found == m_accounts.end())
        throw KeyNotFoundError("The server has no account '{}'", id);
    m_handedOut.insert(&found->second);
    return found->second;
}

Account* Accounts::Find(const std::string& provider, const std::string& subject)
{
    for (auto& [id, account] : m_accounts) {
        if (account.Who().provider == provider && account.Who().subject == subject)
            return &Get(id);
    }
    return nullptr;
}

Account& Accounts::Create(const std::string& provider, const std::string& subject)
{
    std::string id;
    // Starts at the count plus one and passes over taken ids: beside player-1 and player-3 it
    // tries player-3, then settles on player-4.
    for (size_t number = m_accounts.size() + 1; id.empty() || m_accounts.contains(id); ++number)
        id = fmt::format("player-{}", number);
    m_accounts.try_emplace(id, m_folder / (id + ".json"));
    Account& account = Get(id);
    account.Who() = {id, provider, subject};
    return account;
}

std::vector<std::string> Accounts::Ids() const
{
    std::vector<std::string> ids;
    for (const auto& [id, account] : m_accounts)
        ids.push_back(id);
    return ids;
}

void Accounts::Save()
{
    // The set is emptied here, so changes made later through an old reference are saved only once
    // the account is handed out again.
    for (Account* account : std::exchange(m_handedOut, {}))
        account->Save();
}

} // namespace Sandbox
