#pragma once
// Marks for described fields that a property inspector may read: a new label and its colour, a
// section title, a lock, a button, a searchable list of names. They change nothing at run time;
// each carries its data and describes itself, so tools can read it from the type registry.
#include <string>
#include <utility>

#include "engine/scene/type_info.h"

namespace KluvAttribute {

/// What every field mark derives from.
struct PropertyAttribute {
    virtual ~PropertyAttribute() = default;
};

/// Shows a button for the marked operation.
struct EditorButtonAttribute : PropertyAttribute {
    static void Describe(engine::TypeInfo<EditorButtonAttribute>&) {}
};

/// Shows the field without letting it be edited.
struct ReadOnlyAttribute : PropertyAttribute {
    static void Describe(engine::TypeInfo<ReadOnlyAttribute>&) {}
};

/// Shows the field under another label, in a colour of its own.
struct RenameAttribute : PropertyAttribute {
    std::string name;
    std::string htmlColor = "#000000";

    RenameAttribute() = default;
    explicit RenameAttribute(std::string name) : name(std::move(name)) {}
    RenameAttribute(std::string name, std::string htmlColor)
        : name(std::move(name)), htmlColor(std::move(htmlColor)) {}

    static void Describe(engine::TypeInfo<RenameAttribute>& type) {
        type.Field("name", &RenameAttribute::name).Field("htmlColor", &RenameAttribute::htmlColor);
    }
};

/// A heading above the field.
struct TitleAttribute : PropertyAttribute {
    std::string title;
    std::string htmlColor = "#B3B3B3";

    TitleAttribute() = default;
    explicit TitleAttribute(std::string title) : title(std::move(title)) {}
    TitleAttribute(std::string title, std::string htmlColor)
        : title(std::move(title)), htmlColor(std::move(htmlColor)) {}

    static void Describe(engine::TypeInfo<TitleAttribute>& type) {
        type.Field("title", &TitleAttribute::title).Field("htmlColor", &TitleAttribute::htmlColor);
    }
};

/// Another label for the field, without a colour.
struct RenameInEditorAttribute : PropertyAttribute {
    std::string name;

    RenameInEditorAttribute() = default;
    explicit RenameInEditorAttribute(std::string name) : name(std::move(name)) {}

    static void Describe(engine::TypeInfo<RenameInEditorAttribute>& type) {
        type.Field("name", &RenameInEditorAttribute::name);
    }
};

/// Lets a long enumeration be picked by typing part of a name.
struct SearchableEnumAttribute : PropertyAttribute {
    static void Describe(engine::TypeInfo<SearchableEnumAttribute>&) {}
};

/// Routes edits of the field through the property of this name; `IsDirty` tells that one is due.
class SetPropertyAttribute : public PropertyAttribute {
public:
    SetPropertyAttribute() = default;
    explicit SetPropertyAttribute(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool IsDirty() const { return isDirty_; }
    void SetIsDirty(bool dirty) { isDirty_ = dirty; }

    static void Describe(engine::TypeInfo<SetPropertyAttribute>& type) {
        type.Field("Name", &SetPropertyAttribute::name_).Field("IsDirty", &SetPropertyAttribute::isDirty_);
    }

private:
    std::string name_;
    bool isDirty_ = false;
};

}  // namespace KluvAttribute
