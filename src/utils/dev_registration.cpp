/*
 * Enters the console copy component, the field marks and a sample type in the engine's type
 * registry, each under a name given as a literal.
 */
#include "utils/dev_registration.h"

#include "engine/scene/type_info.h"
#include "utils/editor/debug_log_long_press_copy.h"
#include "utils/editor/editor_attributes.h"
#include "utils/editor/key_code.h"

// The names are spelled out apart from the C++ types, so renaming a type does not change the name
// it is found by; changing a literal does.
void RegisterUtilsDevComponents() {
    using namespace KluvAttribute;
    engine::TypeRegistry::Register<DebugLogLongPressCopy>("DebugLogLongPressCopy");
    // The field marks and the sample asset are records: registered so tools find them by name.
    engine::TypeRegistry::Register<EditorButtonAttribute>("EditorButtonAttribute");
    engine::TypeRegistry::Register<ReadOnlyAttribute>("ReadOnlyAttribute");
    engine::TypeRegistry::Register<RenameAttribute>("RenameAttribute");
    engine::TypeRegistry::Register<TitleAttribute>("TitleAttribute");
    engine::TypeRegistry::Register<RenameInEditorAttribute>("RenameInEditorAttribute");
    engine::TypeRegistry::Register<SearchableEnumAttribute>("SearchableEnumAttribute");
    engine::TypeRegistry::Register<SetPropertyAttribute>("SetPropertyAttribute");
    engine::TypeRegistry::Register<SearchableEnumDemo>("SearchableEnumDemo");
}
