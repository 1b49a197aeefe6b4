// Torvik's quest, told by the character that stands in a local story's region.
You found me. Not many look this closely at the old market.
Something moves under these streets at night. Keep your eyes open. #speaker:Torvik
-> END
