/*
 * Fills the empty references of a component with plain views, so that content which leaves them
 * out can still be shown and used. Complete first adds the companions that a kit class needs, then
 * CompleteFields makes a template for each empty field and either stores it as a template or
 * adopts it into the owner's column. Making a template completes its component in turn, so the
 * work recurses; the chain of types passed down ends it.
 */
#include "sandbox/content/DefaultViews.h"

#include "core/localization/LocalizedTextMesh.h"
#include "engine/base/Text.h"
#include "engine/content/Content.h"
#include "engine/content/References.h"
#include "engine/reflect/Fields.h"
#include "engine/scene/Asset.h"
#include "engine/ui/draw/RoundedImage.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/ListLayout.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Widget.h"
#include "ui/images/RawImageView.h"
#include "ui/kit/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/kit/UIViewController.h"
#include "ui/kit/View.h"
#include "ui/views/UILocalizedTextView.h"

namespace Sandbox {

namespace {

constexpr float SPACING = 2;
constexpr float PICTURE_HEIGHT = 12;
constexpr float CONTROL_HEIGHT = 36;
constexpr Color BACKDROP_COLOR{0.07f, 0.09f, 0.14f};
constexpr Color CONTROL_COLOR{0.2f, 0.3f, 0.45f};

/// The types whose plain views are being made, outermost first. None gets a view of its own type within it.
using Chain = std::vector<const Type*>;

// The whole lineage is searched, so a class derived from one of these counts too. The last two are
// matched by name, the others by type.
bool IsViewType(const Type& type)
{
    return std::ranges::any_of(type.Lineage(), [](const Type* base) {
        return base == &TypeOf<RectTransform>() || base == &TypeOf<Drawable>() || base == &TypeOf<Widget>()
               || base->Name() == "UIView" || base->Name() == "UIViewController";
    });
}

// A component of any other type still counts when its object has a RectTransform.
bool IsView(const Component& component)
{
    return IsViewType(TypeOf(component)) || component.GetComponent<RectTransform>();
}

/// Every UI object can have these without a component being made for the purpose.
bool IsBareObject(const Type& type)
{
    return &type == &TypeOf<SceneObject>() || &type == &TypeOf<Transform>() || &type == &TypeOf<RectTransform>();
}

// Case is ignored, so "m_rowPrefab" and "TemplateRow" both match.
bool NamesTemplate(std::string_view field)
{
    return Text::ContainsIgnoreCase(field, "prefab") || Text::ContainsIgnoreCase(field, "template");
}

// Only the first child is looked at, which is why AddLayers moves its new view to the front.
Ref<Nerin::View> LayersOf(const SceneObject& owner)
{
    return owner.ChildObjects().empty() ? nullptr : owner.ChildObjects().front()->GetComponent<Nerin::View>();
}

/// A screen gets a backdrop. A controller within a column is a column itself, so that it has a height.
void AddLayers(SceneObject& controller, bool isScreen)
{
    const Ref<SceneObject> view = SceneObject::Create("View", controller.GetTransform());
    // The new view is already a child here, so a count of one means that the controller had no
    // children before.
    const bool isBare = controller.ChildObjects().size() == 1;
    view->GetTransform().SetAsFirstSibling();
    // Keeps the layers out of the column that the controller itself may become below.
    view->AddComponent<LayoutElement>()->SetIgnored(true);
    for (const char* layer : {"Background", "SafeArea", "Foreground"})
        RectTransform::Of(*SceneObject::Create(layer, view->GetTransform()));
    view->Attach(std::make_unique<Nerin::View>(), [](Component& added) { static_cast<Nerin::View&>(added).Reset(); });
    // The first layer made is "Background", so the backdrop lies on that one. A controller with
    // children of its own gets neither a backdrop nor a list.
    if (isBare && isScreen)
        view->ChildObjects().front()->AddComponent<Image>()->SetColor(BACKDROP_COLOR);
    else if (isBare && !controller.GetComponent<LayoutGroup>())
        controller.AddComponent<ListLayout>()->SetSpacing(SPACING);
}

/// Adds what the kit's classes expect to find on their objects.
void AddCompanions(Component& owner, bool isOutermost)
{
    SceneObject& object = owner.GetSceneObject();
    // Layers that are already there are kept, so completing a controller again does not add a
    // second set.
    if (dynamic_cast<Nerin::UIViewController*>(&owner) && !LayersOf(object))
        AddLayers(object, isOutermost);
    const bool showsText = dynamic_cast<Nerin::UITextView*>(&owner) || dynamic_cast<Tavro::LocalizedTextMesh*>(&owner);
    if (showsText && !object.GetComponent<Label>())
        object.AddComponent<Label>()->SetText(object.Name());
    if (dynamic_cast<Tavro::UILocalizedTextView*>(&owner))
        object.GetOrAddComponent<Tavro::LocalizedTextMesh>();
    if (const auto* button = dynamic_cast<Nerin::UIButton*>(&owner); button && !button->GetButton())
        object.AddComponent<Button>();
    if (dynamic_cast<Tavro::RawImageView*>(&owner))
        object.GetOrAddComponent<RawImage>();
}

/// Where the owner's default views go. Children that content placed by hand keep their places.
Transform& ColumnOf(SceneObject& owner)
{
    constexpr const char* NAME = "Default views";
    // An owner that arranges its children already serves as the column itself.
    if (owner.GetComponent<LayoutGroup>())
        return owner.GetTransform();
    // A controller's views go inside its safe area, where the same search begins again.
    if (const Ref<Nerin::View> layers = LayersOf(owner); layers && layers->SafeArea())
        return ColumnOf(layers->SafeArea()->GetSceneObject());
    // The column made for an earlier field is found by its name, so all the default views of an
    // owner share one.
    if (const Ref<Transform> made = owner.GetTransform().Find(NAME))
        return *made;
    // An owner without children becomes the column. One with children gets a separate child for
    // it, so that the list does not rearrange them.
    SceneObject& column = owner.ChildObjects().empty() ? owner : *SceneObject::Create(NAME, owner.GetTransform());
    RectTransform::Of(column);
    column.AddComponent<ListLayout>()->SetSpacing(SPACING);
    return column.GetTransform();
}

/// Gives what has no size or look of its own enough of both to be seen and tapped.
void Dress(SceneObject& view)
{
    // A control is anything with a widget or a click handler; it gets a height of 36, and a mere
    // picture 12. An object that is neither is left alone.
    const bool isControl = view.GetComponent<Widget>() || view.GetComponent<IClickHandler>();
    if (!isControl && !view.GetComponent<Drawable>())
        return;
    view.GetOrAddComponent<LayoutElement>()->SetMinSize(Axis::Vertical, isControl ? CONTROL_HEIGHT : PICTURE_HEIGHT);
    if (!view.GetComponent<Drawable>())
        view.AddComponent<RoundedImage>()->SetColor(CONTROL_COLOR);
    if (!isControl)
        return;
    // A control without children gets a label to carry its name; in others a label is renamed only
    // if there is one.
    if (view.ChildObjects().empty())
        SceneObject::Create("Caption", view.GetTransform())->AddComponent<Label>();
    if (const Ref<Label> caption = view.GetComponentInChildren<Label>(true))
        caption->SetText(view.Name());
}

// Declared ahead because the calls form a circle: Complete, CompleteFields, MakeTemplate and
// Complete again.
void Complete(Component& owner, std::span<const std::string> authoredFields, const Chain& chain);

/// A new template that holds the type; empty if none can be made.
Ref<SceneObject> MakeTemplate(const Type& type, const std::string& name, Chain chain)
{
    // An authored default for the type wins over a plain view, and is not checked against the
    // chain.
    if (const auto authored = Content::Load<SceneObject>("defaults/" + type.Name())) {
        const Ref<SceneObject> holder = SceneObject::CreateTemplate({});
        const Ref<SceneObject> view = Instantiate(authored, Ref(&holder->GetTransform()));
        // The copy leaves its holder before the holder is destroyed, so that it does not go with
        // it.
        view->GetTransform().SetParent(nullptr, false);
        view->SetName(name);
        DestroyImmediate(holder);
        return view;
    }
    // A type already in the chain is refused: if A has a field of B and B one of A, the chain is
    // A, B when the inner A is asked for, and that field stays empty.
    const bool isPlain = type.IsA(TypeOf<Component>()) && type.CanCreate() && std::ranges::count(chain, &type) == 0;
    if (!isPlain && !IsBareObject(type))
        return nullptr;

    const Ref<SceneObject> view = SceneObject::CreateTemplate(name);
    RectTransform::Of(*view);
    if (!IsBareObject(type)) {
        // Create gives up ownership as a base object; the cast holds because isPlain required a
        // Component, and the new pointer passes it to the view.
        view->Attach(std::unique_ptr<Component>(dynamic_cast<Component*>(type.Create().release())));
        Component& component = *view->GetComponent(type);
        // The chain is this call's own copy, so two sibling fields of one type each get a view.
        // With the type added it has at least two entries, which tells AddCompanions that this is
        // not the outermost component.
        chain.push_back(&type);
        Complete(component, {}, chain);
        RunAfterLoad(type, CompleteObject(component));
        // Comes after Complete, which may have added the button or label that decides how the view
        // is dressed.
        Dress(*view);
    }
    return view;
}

/// Turns the template into a child of the owner.
Ref<SceneObject> Adopt(SceneObject& owner, const Ref<SceneObject>& view)
{
    const Ref<Transform> column = ColumnOf(owner);
    // Under an inactive owner the template itself moves in. Under an active one a copy is made in
    // the column and the template destroyed, so the caller must go on with the returned object and
    // not the one it passed.
    if (!owner.IsActiveInHierarchy()) {
        view->GetTransform().SetParent(column, false);
        return view;
    }
    const Ref<SceneObject> injected = Instantiate(view, column);
    injected->SetName(view->Name());
    DestroyImmediate(view);
    return injected;
}

void CompleteFields(Component& owner, const Type& type, void* complete, std::span<const std::string> authoredFields,
                    const Chain& chain)
{
    for (const Type::Part& part : type.Parts(complete)) {
        for (const FieldInfo& field : part.type->Describe().fields) {
            void* value = field.In(part.In(complete));
            if (field.isOptional)
                continue;
            // A nested record is filled with the same owner. It gets no list of authored names, so
            // within it only references that are already set are left alone.
            if (field.ops->recordType)
                CompleteFields(owner, field.ops->recordType(), value, {}, chain);
            // A field that content names is kept even when it is null, since content may mean it
            // to be empty.
            if (!field.ops->targetType || field.ops->getTarget(value) || std::ranges::count(authoredFields, field.name))
                continue;
            const Type& wanted = field.ops->targetType();
            // Assets are not views and stay empty. An owner that is no view gets only fields of
            // view types, so its reference to some other component stays null.
            if (wanted.IsA(TypeOf<Asset>()) || (!IsView(owner) && !IsViewType(wanted)))
                continue;
            Ref<SceneObject> view = MakeTemplate(wanted, field.name, chain);
            // "m_rowPrefab" keeps its template outside the owner's children, while "m_title"
            // becomes a child that is shown.
            if (view && !NamesTemplate(field.name))
                view = Adopt(owner.GetSceneObject(), view);
            if (view)
                field.ops->setTarget(value, Engine::Detail::Narrow(*view, wanted));
        }
    }
}

void Complete(Component& owner, std::span<const std::string> authoredFields, const Chain& chain)
{
    // Must come before the fields, because ColumnOf looks for the layers and layout groups that
    // this adds. A chain of one means the component was not made by MakeTemplate.
    AddCompanions(owner, chain.size() == 1);
    CompleteFields(owner, TypeOf(owner), CompleteObject(owner), authoredFields, chain);
}

} // namespace

void DefaultViews::Install()
{
    // From here on, content passes each component it completes along with the names of the fields
    // it set itself.
    Content::SetCompletion([](Component& component, std::span<const std::string> authoredFields) {
        Complete(component, authoredFields, {&TypeOf(component)});
    });
}

void DefaultViews::Supply(Component& component)
{
    // No field counts as authored here, so every empty reference is a candidate.
    Complete(component, {}, {&TypeOf(component)});
}

} // namespace Sandbox
