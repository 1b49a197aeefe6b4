# global one
# global two {1+1}
-> knot
=== knot ===
# knot tag
First line # inline
# above second
Second <> # glued
line.
A line with a dynamic tag # value {1 + 2} # str {"s"}
* A choice # ctag [visible] # btag
  After choice # after
* [Bracket only # bt]
  Nothing
- Gather # gtag
-> END
