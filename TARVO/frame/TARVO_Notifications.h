#pragma once
// Names of the notifications posted through the engine's notification centre.

// App sent to the background; the sender is a marker that is never dereferenced.
inline constexpr char NOTIFY_EnterBackground[] = "NOTIFY_EnterBackground";
// App back in front; the same marker.
inline constexpr char NOTIFY_EnterForeground[] = "NOTIFY_EnterForeground";
// A panel or message box opened: a press in progress ends without its release.
inline constexpr char NOTIFY_DisablePropagateEvent[] = "NOTIFY_DisablePropagateEvent";
// An answer of the Java side or the newsletter service; the sender is a TARVO_NotifyResponse.
inline constexpr char NOTIFY_ResponseMessage[] = "NOTIFY_ResponseMessage";
