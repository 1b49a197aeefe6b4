#pragma once

// What a request id sends and what it gets back. Only forward declarations are needed to name them.

namespace Protocol {

/// The request and reply messages of the id `Id` (a `Method`, `PlatformClientAction`, `SocialAction` or other
/// enumeration of request ids): `ActionTraits<Method::SET_CODENAME>::Request` is `SetCodenameProto`, `Reply` is
/// `SetCodenameOutProto`. The message generator specialises it in the forward-declaration header of the request's
/// schema, for every id whose messages it can pair; an id without messages has none.
template <auto Id>
struct ActionTraits;

template <auto Id>
concept Action = requires {
    typename ActionTraits<Id>::Request;
    typename ActionTraits<Id>::Reply;
};

template <auto Id>
using RequestOf = typename ActionTraits<Id>::Request;
template <auto Id>
using ReplyOf = typename ActionTraits<Id>::Reply;

} // namespace Protocol
