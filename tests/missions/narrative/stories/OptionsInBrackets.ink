// An option written wholly in brackets is not repeated after it is chosen: the next line is the contact's.
Signal found. Is anyone out there?
* [I'm here.]
Good. You came.
- Do you know who I am?
* Who is this?
I keep watch over this district.
- Stay close.
-> END
