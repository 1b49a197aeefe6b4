/*
 * Builds image views for one, two or three types of id by inheritance: the larger forms derive
 * from the next smaller one and add an archive and a SetImage overload. The overloads all lead to
 * SetImageAsync of AsyncImageView, which does the loading.
 */
#pragma once

#include "assets/views/AsyncImageView.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

/// An image view with one to three authored archives, each followed by its type of id; or with just a type of id.
/// The type of the id passed to SetImage chooses the archive. A subclass describes itself with NoMembers.
template <class... ArchivesAndIDs>
class AsyncImageViewBase;

template <class TArchive, class TImageID>
class AsyncImageViewBase<TArchive, TImageID> : public AsyncImageView {
public:
    AsyncImageViewBase() { RegisterType<AsyncImageViewBase>(); }
    static void Describe(TypeBuilder<AsyncImageViewBase>& type)
    {
        // An archive left unset is accepted here; a request for a new image then hides the image
        // and logs an error.
        type.template Field<&AsyncImageViewBase::m_assetArchive>(Optional);
    }

    using AsyncImageView::SetImage;
    // The using line above keeps the sprite overload visible, which this declaration would
    // otherwise hide.
    void SetImage(const TImageID& imageID) { SetImageAsync(m_assetArchive, imageID); }

protected:
    Ref<TArchive> m_assetArchive;
};

// With no archive type given, the field takes any archive that loads sprites by this id.
template <class TImageID>
class AsyncImageViewBase<TImageID> : public AsyncImageViewBase<IAsyncAssetArchive<TImageID, Sprite>, TImageID> {};

// The two id types must differ: with equal ones, the overload below would hide the inherited one,
// and the first archive could not be reached through SetImage.
template <class TArchive1, class TImageID1, class TArchive2, class TImageID2>
class AsyncImageViewBase<TArchive1, TImageID1, TArchive2, TImageID2> : public AsyncImageViewBase<TArchive1, TImageID1> {
public:
    AsyncImageViewBase() { RegisterType<AsyncImageViewBase>(); }
    static void Describe(TypeBuilder<AsyncImageViewBase>& type)
    {
        type.template Field<&AsyncImageViewBase::m_assetArchive2>(Optional);
    }

    using AsyncImageViewBase<TArchive1, TImageID1>::SetImage;
    // The base class depends on template parameters, so the inherited name is found only through
    // this.
    void SetImage(const TImageID2& imageID) { this->SetImageAsync(m_assetArchive2, imageID); }

protected:
    Ref<TArchive2> m_assetArchive2;
};

template <class TArchive1, class TImageID1, class TArchive2, class TImageID2, class TArchive3, class TImageID3>
class AsyncImageViewBase<TArchive1, TImageID1, TArchive2, TImageID2, TArchive3, TImageID3>
    : public AsyncImageViewBase<TArchive1, TImageID1, TArchive2, TImageID2> {
public:
    AsyncImageViewBase() { RegisterType<AsyncImageViewBase>(); }
    static void Describe(TypeBuilder<AsyncImageViewBase>& type)
    {
        type.template Field<&AsyncImageViewBase::m_assetArchive3>(Optional);
    }

    using AsyncImageViewBase<TArchive1, TImageID1, TArchive2, TImageID2>::SetImage;
    void SetImage(const TImageID3& imageID) { this->SetImageAsync(m_assetArchive3, imageID); }

protected:
    Ref<TArchive3> m_assetArchive3;
};

} // namespace Tavro
