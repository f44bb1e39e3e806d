#include "app/components/Components.h"
#include "engine/resources/Templates.h"

using engine::Templates;

void RegisterInterfaceComponents() {
    // One line to a folder.
}
