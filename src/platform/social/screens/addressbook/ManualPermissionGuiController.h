#pragma once

#include "engine/base/Text.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Asset.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/screens/GuiController.h"

#include <optional>

namespace Engine {
class Image;
}

namespace Veltrix::Platform::CrossGameSocial {

class DynamicHeightController;
class LocalizedText;

namespace Internal {
class INativeRequestService;
}

/// A permission that the player may have to grant by hand in the system settings.
enum class PermissionType : int32_t { UNSET, READ_CONTACTS };

/// One illustrated step of granting a permission by hand.
struct ManualPermissionInstruction {
    static void Describe(TypeBuilder<ManualPermissionInstruction>& type);

    Ref<Sprite> InstructionSprite;
    std::string InstructionTextKey;
};

/// The title and description of a permission's screen.
struct PermissionInfo {
    static void Describe(TypeBuilder<PermissionInfo>& type);

    CrossGameSocial::PermissionType PermissionType = CrossGameSocial::PermissionType::UNSET;
    std::string TitleKey;
    std::string DescriptionKey;
};

/// The steps for Android versions from minOsVersion to maxOsVersion, both included.
struct AndroidManualPermissionInfo {
    static void Describe(TypeBuilder<AndroidManualPermissionInfo>& type);

    CrossGameSocial::PermissionType PermissionType = CrossGameSocial::PermissionType::UNSET;
    bool IsDefault = false;
    int32_t minOsVersion = 0;
    int32_t maxOsVersion = 0;
    std::optional<std::vector<ManualPermissionInstruction>> Instructions;
};

/// The steps for the listed iOS versions.
struct IosManualPermissionInfo {
    static void Describe(TypeBuilder<IosManualPermissionInfo>& type);

    CrossGameSocial::PermissionType PermissionType = CrossGameSocial::PermissionType::UNSET;
    bool IsDefault = false;
    std::vector<std::string> OsVersions;
    std::optional<std::vector<ManualPermissionInstruction>> Instructions;
};

/// The texts and steps of the manual permission screen, per permission and system version.
class ManualPermissionInfoList final : public Asset {
public:
    static void Describe(TypeBuilder<ManualPermissionInfoList>& type);

    /// The first of that type; null when there is none.
    const PermissionInfo* GetPermissionInfo(PermissionType permissionType) const;
    /// The last entry covering the version, when it has steps; else the last default entry's; else null.
    const std::vector<ManualPermissionInstruction>* GetAndroidInstructions(PermissionType permissionType,
                                                                           int32_t osVersion) const;
    const std::vector<ManualPermissionInstruction>* GetIosInstructions(PermissionType permissionType,
                                                                       const std::string& osVersion) const;

    std::vector<PermissionInfo> PermissionInfoList;
    std::vector<AndroidManualPermissionInfo> AndroidInfoList;
    std::vector<IosManualPermissionInfo> IosInfoList;
};

/// One step of the manual permission screen: its picture and its text.
class ManualPermissionInstructionWidget final : public Component {
public:
    static void Describe(TypeBuilder<ManualPermissionInstructionWidget>& type);

    void Initialize(const ServiceLocator& serviceLocator, Ref<Sprite> instructionSprite,
                    const std::string& instructionKey, std::vector<Text::FormatArgument> formatArgs);

private:
    Ref<Image> m_instructionImage;
    Ref<LocalizedText> m_instructionText;
};

/// Explains how to grant a refused permission in the app's page of the system settings, with the steps for this
/// system version, and opens that page.
class ManualPermissionGuiController final : public GuiController {
public:
    static void Describe(TypeBuilder<ManualPermissionGuiController>& type);

    /// The locator must hold the input service, the native requests, the permission texts, the text table and the
    /// game catalogue.
    void Initialize(const ServiceLocator& serviceLocator, const std::string& callingAppKey,
                    PermissionType permissionType);
    /// Opens the settings page, reports, and closes.
    void Confirm();
    /// Reports and closes; the back key does the same.
    void Cancel();

    Callback<> OnConfirm;
    Callback<> OnCancel;

private:
    void Fill(PermissionType permissionType, const std::string& version, const std::string& callingAppKey);

    Ref<LocalizedText> m_titleText;
    Ref<LocalizedText> m_descriptionText;
    Ref<LocalizedText> m_confirmButtonText;
    Ref<LocalizedText> m_declineButtonText;
    Ref<Transform> m_instructionListParent;
    Ref<ManualPermissionInstructionWidget> m_instructionWidgetPrefab;
    Ref<DynamicHeightController> m_dynamicHeightController;
    Ref<Internal::INativeRequestService> m_nativeRequestService;
    ServiceLocator m_serviceLocator;
};

} // namespace Veltrix::Platform::CrossGameSocial
