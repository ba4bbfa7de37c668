#pragma once

#include "pellam/sdk/social/UserInfoBase.h"
#include "pellam/ui/widgets/NetImageView.h"

namespace Pellam {

// Shows a social user's picture, at the size that the template asks for if it asks for one.
class FBPhotoView final : public NetImageView {
public:
    static void Describe(Engine::Fields<FBPhotoView>& fields);

    // Null shows nothing.
    void SetUserBase(const UserInfoBase* user);

private:
    int m_PhotoWidth = -1;
    int m_PhotoHeight = -1;
};

}  // namespace Pellam
