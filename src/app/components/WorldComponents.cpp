#include "app/components/Components.h"
#include "engine/resources/Templates.h"

using engine::Templates;

void RegisterWorldComponents() {
    // One line to a folder.
}
