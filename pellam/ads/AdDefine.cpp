/*
 * Binds the two required fields, width and height, to an AdSize's private members.
 */
#include "pellam/ads/AdDefine.h"

#include "engine/scene/Fields.h"

namespace Pellam {

void AdSize::Describe(Engine::Fields<AdSize>& fields) {
    fields.Required("width", &AdSize::m_Width);
    fields.Required("height", &AdSize::m_Height);
}

}  // namespace Pellam
