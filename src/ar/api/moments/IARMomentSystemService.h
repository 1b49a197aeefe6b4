#pragma once

#include "ar/api/moments/IClientArMomentTemplates.h"

#include <optional>
#include <vector>

namespace Tavro {

/// A moment as the game offers it.
struct ARMomentDefinition {
    ClientArMomentTemplate Template;
    std::string PrettyName; ///< The moment's name without "AR_MOMENT_".
    bool IsTestDefinition = false;

    static ARMomentDefinition FromTemplate(const ClientArMomentTemplate& moment);
    /// The test moment, without a template.
    static ARMomentDefinition CreateTestDefinition();
};

/// Keeps the AR moments that the templates define, and starts one by changing to its game state.
class IARMomentSystemService : public virtual Object {
public:
    /// The moment started last.
    virtual const std::optional<ARMomentDefinition>& ActiveDefinition() const = 0;
    /// The enabled and test moments, in the templates' order; none before the templates arrive.
    virtual std::optional<std::vector<ARMomentDefinition>> GetDefinitions() const = 0;
    virtual const ARMomentDefinition* TryGetDefinition(Protos::ArMoment::ArMoment moment) const = 0;
    virtual void InitializeARMoment(const ARMomentDefinition& definition) = 0;
    virtual bool TryInitializeARMoment(Protos::ArMoment::ArMoment moment) = 0;
};

} // namespace Tavro
