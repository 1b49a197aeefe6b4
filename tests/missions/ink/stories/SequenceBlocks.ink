VAR n = 0
-> loop
=== loop ===
~ n++
{n}: {&{!a|b}|{~c|d|e}|{f|{&g|h}}} and {~!once x|once y|once z} then
{ stopping:
  - First multi.
  - Second multi.
  - Last multi.
}
{ shuffle once:
  - Shuffle once A.
  - Shuffle once B.
}
{ shuffle stopping:
  - Shuf stop A.
  - Shuf stop B.
  - Shuf stop final.
}
{ cycle:
  - Cycle 1 {n}
  - Cycle 2 {n}
}
{ n:
  - 1: One.
  - 2: Two.
  - else: Many.
}
{
  - n > 4: Above four.
  - n > 2: Above two.
  - else: Small.
}
+ {n < 7} Again {&x|y} # tag {n}
  -> loop
+ {n >= 7} Stop [{~p|q}]
  -> END
