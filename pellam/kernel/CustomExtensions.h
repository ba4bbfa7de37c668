#pragma once

// The framework's small helpers, all in the namespace CustomExtensions. Each header can be included by itself.
#include "pellam/kernel/extensions/CollectionExtensions.h"
#include "pellam/kernel/extensions/DeviceExtensions.h"
#include "pellam/kernel/extensions/RenderExtensions.h"
#include "pellam/kernel/extensions/SceneExtensions.h"
#include "pellam/kernel/extensions/TextExtensions.h"
#include "pellam/kernel/extensions/TimeExtensions.h"
