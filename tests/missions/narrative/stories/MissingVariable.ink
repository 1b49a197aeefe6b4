// A temporary variable read before the line that declares it is reached.
Signal found. Is anyone out there?
You have {gifts} gifts for me.
~ temp gifts = 3
Thank you.
-> END
