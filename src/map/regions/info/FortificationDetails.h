#pragma once

#include "engine/base/DateTime.h"
#include "engine/object/Ref.h"

#include <optional>

namespace Tavro {

class IFortificationHealthGameMasterTemplates;

/// One region's fortification health, predicted from its level, the time of its last fortification and the decay
/// template. Setting the level or time computes nothing; a prediction does.
class IFortificationDetails {
public:
    virtual ~IFortificationDetails() = default;

    virtual void SetLastFortificationTime(DateTime time) = 0;
    virtual IFortificationDetails& GetPredictedFortificationDetails() = 0;
    virtual int32_t PredictedLevel() const = 0;
    virtual int32_t LastFortificationLevel() const = 0;
    virtual int64_t CurrentHealth() const = 0;
    virtual int64_t MaxHealth() const = 0;
    virtual int32_t HealthPerLevel() const = 0;
    virtual bool IsDamanged() const = 0;
    /// The fill of the current level, 0 to 1.
    virtual float HealthPercentage() const = 0;
    /// The health inside the current level, as screens print it.
    virtual int64_t DisplayedHealth() const = 0;
};

class FortificationDetails final : public IFortificationDetails {
public:
    FortificationDetails(Ref<IFortificationHealthGameMasterTemplates> templates, DateTime lastFortificationTime,
                         int32_t fortificationLevel);

    void SetLastFortificationTime(DateTime time) override { m_lastFortificatonTime = time; }
    /// Recomputed against the server's clock, unless the template is missing or the region was never fortified.
    FortificationDetails& GetPredictedFortificationDetails() override;
    void SetFortificationLevel(int32_t level, std::optional<DateTime> time = std::nullopt);
    void AdjustFortificationLevel(int32_t delta, std::optional<DateTime> time = std::nullopt);

    int32_t PredictedLevel() const override { return m_predictedLevel; }
    int32_t LastFortificationLevel() const override { return m_lastFortificationLevel; }
    int64_t CurrentHealth() const override { return m_currentHealth; }
    int64_t MaxHealth() const override { return m_maxHealth; }
    int32_t HealthPerLevel() const override { return m_healthPerLevel; }
    bool IsDamanged() const override { return m_currentHealth < m_maxHealth; }
    float HealthPercentage() const override { return m_healthPercentage; }
    int64_t DisplayedHealth() const override;
    DateTime LastFortificationTime() const { return m_lastFortificatonTime; }

private:
    void UpdateDetails();

    Ref<IFortificationHealthGameMasterTemplates> m_fortificationHealthTemplates;
    int32_t m_lastFortificationLevel = 0;
    int32_t m_predictedLevel = 0;
    int64_t m_currentHealth = 0;
    int64_t m_maxHealth = 0;
    DateTime m_lastFortificatonTime;
    int32_t m_healthPerLevel = 0;
    float m_healthPercentage = 0;
};

} // namespace Tavro
