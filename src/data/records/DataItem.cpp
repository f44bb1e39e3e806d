/*
 * Splits the item's Add column at spaces into a list.
 */
#include "data/records/DataItem.h"

#include "frame/helpers/Maths.h"

std::vector<std::string> DataItem::Adds() const {
    return Maths::SplitReNull(Add(), ' ', 1);
}
