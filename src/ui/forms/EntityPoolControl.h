#pragma once

#include "frame/helpers/EntityPoolControl.h"
