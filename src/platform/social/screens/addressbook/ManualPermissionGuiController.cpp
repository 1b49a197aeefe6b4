/*
 * Shows the user how to grant a permission by hand in the system settings. Initialize asks the
 * native service for the OS version, and the answer leads to Fill, which looks up the texts and
 * the steps for that permission and version and creates one widget per step. The lookup tables
 * live in ManualPermissionInfoList, whose search methods return pointers into its own vectors, or
 * null when nothing fits. Confirm and Cancel each notify and then close.
 */
#include "platform/social/screens/addressbook/ManualPermissionGuiController.h"

#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "foundation/logging/Log.h"
#include "platform/social/core/AppInfo.h"
#include "platform/social/core/INativeRequestService.h"
#include "platform/social/onboarding/LocalizationManager.h"
#include "platform/social/screens/DynamicHeightController.h"
#include "platform/social/screens/InputEventService.h"
#include "platform/social/screens/LocalizedText.h"

namespace Veltrix::Platform::CrossGameSocial {

namespace Log = Debugging::Log;
namespace Assert = Debugging::Assert;

void ManualPermissionInstruction::Describe(TypeBuilder<ManualPermissionInstruction>& type)
{
    type.Field<&ManualPermissionInstruction::InstructionSprite>(Optional)
        .Field<&ManualPermissionInstruction::InstructionTextKey>(Optional);
}

void PermissionInfo::Describe(TypeBuilder<PermissionInfo>& type)
{
    type.Field<&PermissionInfo::PermissionType>()
        .Field<&PermissionInfo::TitleKey>(Optional)
        .Field<&PermissionInfo::DescriptionKey>(Optional);
}

void AndroidManualPermissionInfo::Describe(TypeBuilder<AndroidManualPermissionInfo>& type)
{
    // An entry may have no Instructions; ChooseInstructions then passes over it.
    type.Field<&AndroidManualPermissionInfo::PermissionType>()
        .Field<&AndroidManualPermissionInfo::IsDefault>(Optional)
        .Field<&AndroidManualPermissionInfo::minOsVersion>(Optional)
        .Field<&AndroidManualPermissionInfo::maxOsVersion>(Optional)
        .Field<&AndroidManualPermissionInfo::Instructions>(Optional);
}

void IosManualPermissionInfo::Describe(TypeBuilder<IosManualPermissionInfo>& type)
{
    type.Field<&IosManualPermissionInfo::PermissionType>()
        .Field<&IosManualPermissionInfo::IsDefault>(Optional)
        .Field<&IosManualPermissionInfo::OsVersions>(Optional)
        .Field<&IosManualPermissionInfo::Instructions>(Optional);
}

void ManualPermissionInfoList::Describe(TypeBuilder<ManualPermissionInfoList>& type)
{
    type.Field<&ManualPermissionInfoList::PermissionInfoList>(Optional)
        .Field<&ManualPermissionInfoList::AndroidInfoList>(Optional)
        .Field<&ManualPermissionInfoList::IosInfoList>(Optional);
}

const PermissionInfo* ManualPermissionInfoList::GetPermissionInfo(PermissionType permissionType) const
{
    // The first entry for the permission wins, so a later duplicate has no effect. The pointer
    // refers to the vector's element and holds only while the vector is unchanged.
    const auto found = std::ranges::find(PermissionInfoList, permissionType, &PermissionInfo::PermissionType);
    return found == PermissionInfoList.end() ? nullptr : &*found;
}

namespace {

/// The matching entry's steps when it has a list, else the default entry's.
template <class Info, class Matches>
const std::vector<ManualPermissionInstruction>* ChooseInstructions(const std::vector<Info>& infos,
                                                                   PermissionType permissionType, Matches matches)
{
    const Info* fallback = nullptr;
    const Info* matching = nullptr;
    // The loop runs to the end, so among several matching entries, or several defaults, the last
    // one wins. One entry can be both the match and the default.
    for (const Info& info : infos) {
        if (info.PermissionType != permissionType)
            continue;
        if (info.IsDefault)
            fallback = &info;
        if (matches(info))
            matching = &info;
    }
    // A match without a list falls back to the default, but a match whose list is present and
    // empty is returned as it is, and Fill treats that as a failure.
    if (matching && matching->Instructions)
        return &*matching->Instructions;
    return fallback && fallback->Instructions ? &*fallback->Instructions : nullptr;
}

} // namespace

const std::vector<ManualPermissionInstruction>*
ManualPermissionInfoList::GetAndroidInstructions(PermissionType permissionType, int32_t osVersion) const
{
    return ChooseInstructions(AndroidInfoList, permissionType, [osVersion](const AndroidManualPermissionInfo& info) {
        // Both bounds are inclusive: an entry from 30 to 32 serves versions 30, 31 and 32, while
        // 33 gets the default entry's steps.
        return info.minOsVersion <= osVersion && osVersion <= info.maxOsVersion;
    });
}

const std::vector<ManualPermissionInstruction>*
ManualPermissionInfoList::GetIosInstructions(PermissionType permissionType, const std::string& osVersion) const
{
    return ChooseInstructions(IosInfoList, permissionType, [&](const IosManualPermissionInfo& info) {
        // Versions are compared as whole strings, so an entry listing "16.1" does not match
        // "16.1.2". An empty version matches no entry and leaves the default.
        return !osVersion.empty() && std::ranges::find(info.OsVersions, osVersion) != info.OsVersions.end();
    });
}

void ManualPermissionInstructionWidget::Describe(TypeBuilder<ManualPermissionInstructionWidget>& type)
{
    type.Field<&ManualPermissionInstructionWidget::m_instructionImage>()
        .Field<&ManualPermissionInstructionWidget::m_instructionText>();
}

void ManualPermissionInstructionWidget::Initialize(const ServiceLocator& serviceLocator, Ref<Sprite> instructionSprite,
                                                   const std::string& instructionKey,
                                                   std::vector<Text::FormatArgument> formatArgs)
{
    m_instructionImage->SetSprite(std::move(instructionSprite));
    m_instructionText->InitializeWithKey(serviceLocator, instructionKey, std::move(formatArgs));
}

void ManualPermissionGuiController::Describe(TypeBuilder<ManualPermissionGuiController>& type)
{
    type.Field<&ManualPermissionGuiController::m_titleText>()
        .Field<&ManualPermissionGuiController::m_descriptionText>()
        .Field<&ManualPermissionGuiController::m_confirmButtonText>()
        .Field<&ManualPermissionGuiController::m_declineButtonText>()
        .Field<&ManualPermissionGuiController::m_instructionListParent>()
        .Field<&ManualPermissionGuiController::m_instructionWidgetPrefab>()
        .Field<&ManualPermissionGuiController::m_dynamicHeightController>(Optional)
        .Method<&ManualPermissionGuiController::Confirm>()
        .Method<&ManualPermissionGuiController::Cancel>();
}

void ManualPermissionGuiController::Initialize(const ServiceLocator& serviceLocator, const std::string& callingAppKey,
                                               PermissionType permissionType)
{
    GuiController::Initialize(serviceLocator.TryGet<CrossGameSocial::InputEventService>());
    // Set before the service check below, so that the back button cancels even when there is no
    // native service.
    SetBackButtonResponse(BackButtonResponse::Action, {this, &ManualPermissionGuiController::Cancel});
    m_serviceLocator = serviceLocator;
    m_nativeRequestService = serviceLocator.TryGet<Internal::INativeRequestService>();
    if (!m_nativeRequestService)
        return;
    // A failed question leaves the editor's texts and no steps.
    m_nativeRequestService->GetNativeVersion()
        .OnSucceeded({this,
                      [this, callingAppKey, permissionType](const std::string& version) {
                          Log::Verbose("version was {0}", version);
                          Fill(permissionType, version, callingAppKey);
                      }})
        .Dispose();
}

void ManualPermissionGuiController::Fill(PermissionType permissionType, const std::string& version,
                                         const std::string& callingAppKey)
{
    const Ref<ManualPermissionInfoList> infoList = m_serviceLocator.TryGet<ManualPermissionInfoList>();
    const Ref<Internal::ILocalizationManager> localization = m_serviceLocator.TryGet<Internal::ILocalizationManager>();
    const Ref<AppInfoList> apps = m_serviceLocator.TryGet<AppInfoList>();
    // Everything needed is checked before any text is touched, so a missing app entry, list or
    // localization service leaves the screen as it was.
    const AppInfo* app = apps ? apps->GetInfoForApp(callingAppKey) : nullptr;
    if (!app || !infoList || !localization)
        return Assert::Fail("Missing app info for key {0}", callingAppKey);
    const std::string gameTitle = localization->Localize(app->GameTitleKey);
    // With no entry for the permission, the title and description keep their texts and the steps
    // are still filled in. The game's title is a format argument for the description and each
    // step, but not for the heading.
    if (const PermissionInfo* texts = infoList->GetPermissionInfo(permissionType)) {
        m_titleText->InitializeWithKey(m_serviceLocator, texts->TitleKey);
        m_descriptionText->InitializeWithKey(m_serviceLocator, texts->DescriptionKey, {gameTitle});
    }
    m_confirmButtonText->Initialize(m_serviceLocator);
    m_declineButtonText->Initialize(m_serviceLocator);
    // The version arrives as text: "33" gives 33 and is looked up, while text that does not parse
    // skips the lookup and ends in the failure below. The title and button texts are already set
    // by then.
    const std::optional<int32_t> osVersion = Text::Parse<int32_t>(version);
    const auto* steps = osVersion ? infoList->GetAndroidInstructions(permissionType, *osVersion) : nullptr;
    if (!steps || steps->empty())
        return Assert::Fail("Instruction list is null for manual permission {0}, OS Version {1}",
                            EnumName(permissionType), version);
    for (const ManualPermissionInstruction& step : *steps) {
        const Ref<ManualPermissionInstructionWidget> widget =
            Instantiate(m_instructionWidgetPrefab, m_instructionListParent);
        widget->Initialize(m_serviceLocator, step.InstructionSprite, step.InstructionTextKey, {gameTitle});
    }
    // Has to follow the loop, since the step widgets just added change the height of the content.
    if (m_dynamicHeightController)
        m_dynamicHeightController->Rebuild();
}

void ManualPermissionGuiController::Confirm()
{
    // Opening the settings depends on the service, but the notification and the closing do not, so
    // the button closes the screen in either case.
    if (m_nativeRequestService)
        m_nativeRequestService->OpenAppSettings();
    OnConfirm();
    Close();
}

// Also serves the back button, through the response set in Initialize, so both ways out notify
// alike.
void ManualPermissionGuiController::Cancel()
{
    OnCancel();
    Close();
}

} // namespace Veltrix::Platform::CrossGameSocial
