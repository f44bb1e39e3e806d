// The tabs of the battle's order panel, and so also its pages.
#pragma once

enum class MenuOptionType { Skill, Order, Entity, Item, Exit };
