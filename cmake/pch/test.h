// The headers of the test sources, precompiled once (TAVO_PCH, cmake/Tavo.cmake).
#pragma once

#include "std.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
