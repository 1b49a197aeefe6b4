/*
 * Declares the upload library's exports as typed constants, each joining a call signature to a
 * module and an export name. Structs group the entries of similar classes, so that one piece of
 * wrapper code can serve several of them by switching the table. Objects cross the boundary as
 * handles, and callbacks as plain functions with a context pointer. The compiler checks calls
 * against the signatures written here but cannot compare these with the library, so a wrong name
 * or parameter type shows only at run time.
 */
#pragma once

#include "upload/binding/NativeUpload.h"

/// The entries of the upload library, by module, named after the library's prefix and "Drovan_".
namespace Drovan::Native {

using Guid16 = const uint8_t*; ///< the address of 16 identifier bytes
using Bool32 = int32_t;

// clang-format off
/// The return slots of one table type.
struct SlotEntries {
    // Takes no argument and yields a new slot's handle, which goes back through destroy from the
    // same set.
    Entry<Handle()> create;
    Entry<void(Handle)> destroy;
    // Takes the slot first, then the buffer descriptor of the table to return.
    Entry<void(Handle, FBIntermediateBuffer)> ret;
};
// The short module names keep each row on one line. Being inline constexpr, a row is one object
// across all sources, so a reference to it, such as EntriesOf returns, stays valid for the whole
// program.
inline constexpr Module FB = Module::DrovanUploadFlatbuffers;
inline constexpr SlotEntries UploadAuthSlot{{FB, "new_UploadAuth_Ret"}, {FB, "delete_UploadAuth_Ret"}, {FB, "UploadAuth_Ret_ret"}};
inline constexpr SlotEntries UploadChunkBodySlot{{FB, "new_UploadChunkBody_Ret"}, {FB, "delete_UploadChunkBody_Ret"}, {FB, "UploadChunkBody_Ret_ret"}};
inline constexpr SlotEntries UploadChunkRequestSlot{{FB, "new_UploadChunkRequest_Ret"}, {FB, "delete_UploadChunkRequest_Ret"}, {FB, "UploadChunkRequest_Ret_ret"}};
inline constexpr SlotEntries UploadServiceInfoSlot{{FB, "new_UploadServiceInfo_Ret"}, {FB, "delete_UploadServiceInfo_Ret"}, {FB, "UploadServiceInfo_Ret_ret"}};

/// A callback object of the library whose operations the client overrides: function 0 is the application logic,
/// function 1 the release.
template <class Function0>
struct BridgeEntries {
    Entry<Handle()> create;
    Entry<void(Handle)> destroy;
    // The parameters are the bridge, the logic function with its context, then the release
    // function with its context. Both contexts are untyped, so a receiver must cast back to
    // exactly the pointer type that was passed in, and the object behind it must live as long as
    // the library can still call.
    Entry<void(Handle, Function0, void*, void (*)(void*), void*)> connect;
};
using FetcherFunction = void (*)(void* context, Handle params);
using FinishedFunction = void (*)(void* context, Bool32 succeeded);
using ResponseFunction = void (*)(void* context, FBIntermediateBuffer response);
using TicketFunction = void (*)(void* context);
// These name the modules of the bridges below. An entry has to carry the module that exports it,
// since callers raise errors by module as well.
inline constexpr Module SE = Module::DrovanSession;
inline constexpr Module DR = Module::DrovanDriver;
inline constexpr Module FT = Module::DrovanFuncRateTicket;
inline constexpr BridgeEntries<FetcherFunction> ApplicationChunkFetcherBridge{{SE, "new_ApplicationChunkFetcher_FunctionApplicationBridgeBase"}, {SE, "delete_ApplicationChunkFetcher_FunctionApplicationBridgeBase"}, {SE, "ApplicationChunkFetcher_FunctionApplicationBridgeBase_director_connect"}};
inline constexpr BridgeEntries<FinishedFunction> FinishedCallbackBridge{{SE, "new_FinishedCallback_FunctionApplicationBridgeBase"}, {SE, "delete_FinishedCallback_FunctionApplicationBridgeBase"}, {SE, "FinishedCallback_FunctionApplicationBridgeBase_director_connect"}};
inline constexpr BridgeEntries<ResponseFunction> ResponseCallbackBridge{{SE, "new_ResponseCallback_FunctionApplicationBridgeBase"}, {SE, "delete_ResponseCallback_FunctionApplicationBridgeBase"}, {SE, "ResponseCallback_FunctionApplicationBridgeBase_director_connect"}};
// Shares ResponseFunction with the response callback, because both receive a context and a
// response buffer. It belongs to the driver module, though, since sendChunk is what takes it.
inline constexpr BridgeEntries<ResponseFunction> RequestCallbackBridge{{DR, "new_RequestCallback_FunctionApplicationBridgeBase"}, {DR, "delete_RequestCallback_FunctionApplicationBridgeBase"}, {DR, "RequestCallback_FunctionApplicationBridgeBase_director_connect"}};
// TicketFunction carries nothing but the context, so whatever the callback needs must be reachable
// from there.
inline constexpr BridgeEntries<TicketFunction> FuncRateTicketCallbackBridge{{FT, "new_FuncRateTicketCallback_FunctionApplicationBridgeBase"}, {FT, "delete_FuncRateTicketCallback_FunctionApplicationBridgeBase"}, {FT, "FuncRateTicketCallback_FunctionApplicationBridgeBase_director_connect"}};

// The parameters of one chunk fetch.
inline constexpr Entry<Handle()> new_ChunkFetcherParams{SE, "new_ChunkFetcherParams"};
inline constexpr Entry<void(Handle)> delete_ChunkFetcherParams{SE, "delete_ChunkFetcherParams"};
// The index is 64 bits wide; storing it in a 32-bit variable would wrap 4294967296 to 0.
inline constexpr Entry<uint64_t(Handle)> ChunkFetcherParams_index_get{SE, "ChunkFetcherParams_index_get"};
// This getter and the next two lead from the parameters to the slots that the answer goes into:
// body, authorisation and service info. Each returns a handle of a different slot type, yet all
// are plain handles here, so the wrapper must choose the matching ReturnSlot.
inline constexpr Entry<Handle(Handle)> ChunkFetcherParams_bodyReturn_get{SE, "ChunkFetcherParams_bodyReturn_get"};
inline constexpr Entry<Handle(Handle)> ChunkFetcherParams_authReturn_get{SE, "ChunkFetcherParams_authReturn_get"};
inline constexpr Entry<Handle(Handle)> ChunkFetcherParams_serviceInfoReturn_get{SE, "ChunkFetcherParams_serviceInfoReturn_get"};
// The first handle is the parameters object, the second the slot to store in it.
inline constexpr Entry<void(Handle, Handle)> ChunkFetcherParams_serviceInfoReturn_set{SE, "ChunkFetcherParams_serviceInfoReturn_set"};

// Sessions.
inline constexpr Entry<Handle(Guid16, FBIntermediateBuffer, Handle driver, Handle rate, Handle fetcher, Handle finished, Handle response)> new_Session{SE, "new_Session"};
// A session is registered as a single level, so this one release is enough and no upcast entry
// goes with it.
inline constexpr Entry<void(Handle)> delete_Session{SE, "delete_Session"};
// SWIG numbers overloads because exported C names cannot be overloaded. Number 0 takes a chunk
// limit, number 1 takes none.
inline constexpr Entry<void(Handle, uint32_t)> Session_process__SWIG_0{SE, "Session_process__SWIG_0"};
inline constexpr Entry<void(Handle)> Session_process__SWIG_1{SE, "Session_process__SWIG_1"};
// The result is a 32-bit integer and not a C++ bool; Session::isFinished treats any nonzero value
// as true.
inline constexpr Entry<Bool32(Handle)> Session_isFinished{SE, "Session_isFinished"};
inline constexpr Entry<void(Handle)> Session_waitTillFinished{SE, "Session_waitTillFinished"};

// Drivers.
inline constexpr Entry<void(Handle)> delete_Driver{DR, "delete_Driver"};
// Expects the Driver-level handle. The InterprocDriver entry on the next line expects that class's
// own handle, which is why the two classes override OwnHandle differently.
inline constexpr Entry<void(Handle)> Driver_process{DR, "Driver_process"};
inline constexpr Entry<void(Handle)> InterprocDriver_process{DR, "InterprocDriver_process"};
// The order is driver, client identifier, chunk table, callback bridge. The identifier is a bare
// address without a length, so 16 readable bytes must stand behind it during the call.
inline constexpr Entry<void(Handle, Guid16, FBIntermediateBuffer, Handle)> Driver_sendChunk{DR, "Driver_sendChunk"};
inline constexpr Entry<void(Handle, Guid16, FBIntermediateBuffer, Handle)> InterprocDriver_sendChunk{DR, "InterprocDriver_sendChunk"};
inline constexpr Entry<Handle(Guid16 stage, Handle store)> new_InterprocDriver{DR, "new_InterprocDriver"};
inline constexpr Entry<void(Handle)> delete_InterprocDriver{DR, "delete_InterprocDriver"};
// Turns the derived handle into a separate handle for the base level. Both need releasing: the
// result through delete_Driver, the original through delete_InterprocDriver.
inline constexpr Entry<Handle(Handle)> InterprocDriver_SWIGSmartPtrUpcast{DR, "InterprocDriver_SWIGSmartPtrUpcast"};

// Topologies and upload-session stores.
inline constexpr Module BT = Module::DrovanBackendTopology;
inline constexpr Module DB = Module::DrovanUploadSessionDBAccessor;
// May yield a zero handle, which the caller has to test before wrapping it.
inline constexpr Entry<Handle(Guid16 stage)> createDefaultGCSTopology{BT, "createDefaultGCSTopology"};
inline constexpr Entry<void(Handle)> delete_Topology{BT, "delete_Topology"};
inline constexpr Entry<void(Handle)> delete_UploadSessionDBAccessor{DB, "delete_UploadSessionDBAccessor"};
inline constexpr Entry<Handle()> new_LocalUploadSessionDBAccessor{DB, "new_LocalUploadSessionDBAccessor"};
inline constexpr Entry<void(Handle)> delete_LocalUploadSessionDBAccessor{DB, "delete_LocalUploadSessionDBAccessor"};
// Works like the driver's upcast: its result is released through delete_UploadSessionDBAccessor
// and not through the derived class's delete entry.
inline constexpr Entry<Handle(Handle)> LocalUploadSessionDBAccessor_SWIGSmartPtrUpcast{DB, "LocalUploadSessionDBAccessor_SWIGSmartPtrUpcast"};

// Stages.
inline constexpr Module QS = Module::QemStage;
// The name has no length parameter, so as a C string it ends at its first zero byte.
inline constexpr Entry<Handle(Guid16 stage, const char* name)> new_StageNamedInstance{QS, "new_StageNamedInstance"};
inline constexpr Entry<void(Handle)> delete_StageNamedInstance{QS, "delete_StageNamedInstance"};

/// The entries of one rate class.
struct RateEntries {
    Entry<void(Handle)> process;
    // Has the same type as tryClaimTicket below. The tables are filled by position, so swapping
    // the two names in a row would compile and turn a call that returns at once into one that may
    // wait.
    Entry<Handle(Handle, FBIntermediateBuffer)> claimTicket;
    Entry<Handle(Handle, FBIntermediateBuffer)> tryClaimTicket;
    Entry<Bool32(Handle)> areFreeTickets;
};
inline constexpr Module RA = Module::DrovanRate;
inline constexpr Module MR = Module::DrovanMultiRate;
inline constexpr Module AR = Module::DrovanApplicationRate;
// Serves as the default table of a Rate that wraps a bare handle, and so works on the Rate level.
// The derived tables below name their own classes' exports.
inline constexpr RateEntries RateOps{{RA, "Rate_process"}, {RA, "Rate_claimTicket"}, {RA, "Rate_tryClaimTicket"}, {RA, "Rate_areFreeTickets"}};
inline constexpr RateEntries UnlimitedRateOps{{RA, "UnlimitedRate_process"}, {RA, "UnlimitedRate_claimTicket"}, {RA, "UnlimitedRate_tryClaimTicket"}, {RA, "UnlimitedRate_areFreeTickets"}};
inline constexpr RateEntries PendingBytesRateOps{{RA, "PendingBytesRate_process"}, {RA, "PendingBytesRate_claimTicket"}, {RA, "PendingBytesRate_tryClaimTicket"}, {RA, "PendingBytesRate_areFreeTickets"}};
// Here process is the base class's export from the rate module, while the three ticket operations
// come from the module of MultiRate itself.
inline constexpr RateEntries MultiRateOps{{RA, "Rate_process"}, {MR, "MultiRate_claimTicket"}, {MR, "MultiRate_tryClaimTicket"}, {MR, "MultiRate_areFreeTickets"}};
inline constexpr RateEntries ApplicationRateOps{{AR, "ApplicationRate_process"}, {AR, "ApplicationRate_claimTicket"}, {AR, "ApplicationRate_tryClaimTicket"}, {AR, "ApplicationRate_areFreeTickets"}};
inline constexpr Entry<Handle()> new_UnlimitedRate{RA, "new_UnlimitedRate"};
// Number 0 takes the limit as a signed 64-bit count of bytes; number 1 leaves it out, which keeps
// the default value inside the library.
inline constexpr Entry<Handle(Handle stage, int64_t maxAllowedPending)> new_PendingBytesRate__SWIG_0{RA, "new_PendingBytesRate__SWIG_0"};
inline constexpr Entry<Handle(Handle stage)> new_PendingBytesRate__SWIG_1{RA, "new_PendingBytesRate__SWIG_1"};
// A rate made by a derived class's create entry needs this step before an entry of the Rate level
// can use it, because a handle is untyped and nothing else tells the levels apart.
inline constexpr Entry<Handle(Handle)> UnlimitedRate_SWIGSmartPtrUpcast{RA, "UnlimitedRate_SWIGSmartPtrUpcast"};
inline constexpr Entry<Handle(Handle)> PendingBytesRate_SWIGSmartPtrUpcast{RA, "PendingBytesRate_SWIGSmartPtrUpcast"};
inline constexpr Entry<Handle()> new_RateTicket{RA, "new_RateTicket"};
inline constexpr Entry<void(Handle)> delete_Rate{RA, "delete_Rate"};
inline constexpr Entry<void(Handle)> delete_UnlimitedRate{RA, "delete_UnlimitedRate"};
inline constexpr Entry<void(Handle)> delete_PendingBytesRate{RA, "delete_PendingBytesRate"};
inline constexpr Entry<void(Handle)> delete_RateTicket{RA, "delete_RateTicket"};

// Takes the handle of a RateVector, so a plain array of rates must first be gathered into one. The
// result is a MultiRate handle and still needs the upcast below for its Rate level.
inline constexpr Entry<Handle(Handle list)> MultiRate_createMultiRate{MR, "MultiRate_createMultiRate"};
inline constexpr Entry<Handle(Handle)> MultiRate_SWIGSmartPtrUpcast{MR, "MultiRate_SWIGSmartPtrUpcast"};
inline constexpr Entry<void(Handle)> delete_MultiRate{MR, "delete_MultiRate"};
inline constexpr Entry<void(Handle)> delete_RateVector{MR, "delete_RateVector"};
inline constexpr Entry<Handle()> new_RateVector__SWIG_0{MR, "new_RateVector__SWIG_0"};
// Counts are unsigned while indexes are signed. Subtracting 1 from the size of an empty list gives
// 4294967295, so test for zero or convert first.
inline constexpr Entry<uint32_t(Handle)> RateVector_size{MR, "RateVector_size"};
inline constexpr Entry<void(Handle)> RateVector_Clear{MR, "RateVector_Clear"};
inline constexpr Entry<void(Handle, Handle rate)> RateVector_Add{MR, "RateVector_Add"};
inline constexpr Entry<Handle(Handle, int32_t index)> RateVector_getitem{MR, "RateVector_getitem"};
// The three list constructors differ only in their number: 0 makes an empty list, 1 copies another
// list, 2 reserves capacity.
inline constexpr Entry<Handle(Handle other)> new_RateVector__SWIG_1{MR, "new_RateVector__SWIG_1"};
// The number is room and not length: after a capacity of 8 the size is still 0.
inline constexpr Entry<Handle(int32_t capacity)> new_RateVector__SWIG_2{MR, "new_RateVector__SWIG_2"};
inline constexpr Entry<uint32_t(Handle)> RateVector_capacity{MR, "RateVector_capacity"};
inline constexpr Entry<void(Handle, uint32_t capacity)> RateVector_reserve{MR, "RateVector_reserve"};
// In SWIG's vector wrapper this returns the element by value, where getitem returns it by
// reference.
inline constexpr Entry<Handle(Handle, int32_t index)> RateVector_getitemcopy{MR, "RateVector_getitemcopy"};
inline constexpr Entry<void(Handle, int32_t index, Handle rate)> RateVector_setitem{MR, "RateVector_setitem"};
inline constexpr Entry<void(Handle, int32_t index, Handle rate)> RateVector_Insert{MR, "RateVector_Insert"};
inline constexpr Entry<void(Handle, Handle list)> RateVector_AddRange{MR, "RateVector_AddRange"};
inline constexpr Entry<void(Handle, int32_t index, Handle list)> RateVector_InsertRange{MR, "RateVector_InsertRange"};
// Writes over existing positions and does not insert: in a list of five, two rates set at index 3
// replace elements 3 and 4, and the size stays five.
inline constexpr Entry<void(Handle, int32_t index, Handle list)> RateVector_SetRange{MR, "RateVector_SetRange"};
// The second number is a count and not an end index: index 1 with count 3 covers elements 1, 2 and
// 3. RemoveRange and the ranged Reverse read their numbers the same way.
inline constexpr Entry<Handle(Handle, int32_t index, int32_t count)> RateVector_GetRange{MR, "RateVector_GetRange"};
inline constexpr Entry<void(Handle, int32_t index)> RateVector_RemoveAt{MR, "RateVector_RemoveAt"};
inline constexpr Entry<void(Handle, int32_t index, int32_t count)> RateVector_RemoveRange{MR, "RateVector_RemoveRange"};
inline constexpr Entry<void(Handle)> RateVector_Reverse__SWIG_0{MR, "RateVector_Reverse__SWIG_0"};
inline constexpr Entry<void(Handle, int32_t index, int32_t count)> RateVector_Reverse__SWIG_1{MR, "RateVector_Reverse__SWIG_1"};
// Takes a rate where the other list entries take a list, since it creates the list itself.
inline constexpr Entry<Handle(Handle rate, int32_t count)> RateVector_Repeat{MR, "RateVector_Repeat"};

// Rates that the application decides.
using ProcessFunction = void (*)(void* context);
using AreFreeFunction = Bool32 (*)(void* context);
using ClaimFunction = void (*)(void* context, FBIntermediateBuffer request, Handle slot);
inline constexpr Entry<Handle()> new_ApplicationRate{AR, "new_ApplicationRate"};
// Each function is followed by its own context, in the order process, areFreeTickets, claim,
// try-claim. The two claim functions have one type, so a swap would compile. In SWIG's director
// scheme a null function leaves the library's own behaviour in place for that operation.
inline constexpr Entry<void(Handle, ProcessFunction, void*, AreFreeFunction, void*, ClaimFunction, void*, ClaimFunction, void*)> ApplicationRate_director_connect{AR, "ApplicationRate_director_connect"};
inline constexpr Entry<void(Handle, FBIntermediateBuffer, Handle)> ApplicationRate_applicationClaimTicket{AR, "ApplicationRate_applicationClaimTicket"};
// In SWIG's naming, SwigExplicit marks a direct call to the library class's own implementation,
// without virtual dispatch. An override that wants the default behaviour needs this form, because
// the plain entry would dispatch back into the override and recurse.
inline constexpr Entry<void(Handle, FBIntermediateBuffer, Handle)> ApplicationRate_applicationClaimTicketSwigExplicitApplicationRate{AR, "ApplicationRate_applicationClaimTicketSwigExplicitApplicationRate"};
inline constexpr Entry<void(Handle, FBIntermediateBuffer, Handle)> ApplicationRate_applicationTryClaimTicket{AR, "ApplicationRate_applicationTryClaimTicket"};
inline constexpr Entry<void(Handle, FBIntermediateBuffer, Handle)> ApplicationRate_applicationTryClaimTicketSwigExplicitApplicationRate{AR, "ApplicationRate_applicationTryClaimTicketSwigExplicitApplicationRate"};
inline constexpr Entry<Bool32(Handle)> ApplicationRate_areFreeTicketsSwigExplicitApplicationRate{AR, "ApplicationRate_areFreeTicketsSwigExplicitApplicationRate"};
inline constexpr Entry<void(Handle)> ApplicationRate_processSwigExplicitApplicationRate{AR, "ApplicationRate_processSwigExplicitApplicationRate"};
inline constexpr Entry<Handle(Handle)> ApplicationRate_SWIGSmartPtrUpcast{AR, "ApplicationRate_SWIGSmartPtrUpcast"};
inline constexpr Entry<void(Handle)> delete_ApplicationRate{AR, "delete_ApplicationRate"};
inline constexpr Entry<Handle()> new_RateTicketReturn{AR, "new_RateTicketReturn"};
// The slot comes first and the ticket second; both are plain handles, so the compiler would accept
// them the wrong way round.
inline constexpr Entry<void(Handle slot, Handle ticket)> RateTicketReturn_ret{AR, "RateTicketReturn_ret"};
inline constexpr Entry<void(Handle)> delete_RateTicketReturn{AR, "delete_RateTicketReturn"};

// Takes the handle of a FuncRateTicketCallback bridge and yields one of the FuncRateTicket level;
// the upcast below derives the RateTicket level from it.
inline constexpr Entry<Handle(Handle bridge)> FuncRateTicket_createFuncRateTicket{FT, "FuncRateTicket_createFuncRateTicket"};
inline constexpr Entry<Handle(Handle)> FuncRateTicket_SWIGSmartPtrUpcast{FT, "FuncRateTicket_SWIGSmartPtrUpcast"};
inline constexpr Entry<void(Handle)> delete_FuncRateTicket{FT, "delete_FuncRateTicket"};
// clang-format on

} // namespace Drovan::Native
