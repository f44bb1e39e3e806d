#include "app/components/Components.h"
#include "engine/resources/Templates.h"

using engine::Templates;

void RegisterMonsterComponents() {
    // One line to a folder.
}
