/*
 * Turns a social user into the prefix and ID from which the base view loads a picture.
 */
#include "pellam/sdk/facebook/FBPhotoView.h"

#include "pellam/resources/kinds/FBPhotoRes.h"

namespace Pellam {

void FBPhotoView::Describe(Engine::Fields<FBPhotoView>& fields) {
    fields.Inherit<NetImageView>();
    fields.Optional("m_PhotoWidth", &FBPhotoView::m_PhotoWidth);
    fields.Optional("m_PhotoHeight", &FBPhotoView::m_PhotoHeight);
}

void FBPhotoView::SetUserBase(const UserInfoBase* user) {
    if (!user) return SetImageUrl({});
    SetPrefixKey(std::string(FBPhotoRes::PREFIX_KEY));
    // Both sizes must be set: a width of 100 with a height of -1 gives the plain user ID.
    const bool sized = m_PhotoWidth >= 0 && m_PhotoHeight >= 0;
    SetImageUrl(sized ? FBPhotoRes::CreatePhotoURL(user->userID, m_PhotoWidth, m_PhotoHeight) : user->userID);
}

}  // namespace Pellam
