% ERROR_OF  The message of the error that a call raises.
%   message = error_of(call) runs call() and returns its error's message, or '' when it
%   returns.
function message = error_of(call)
  try
    call();
    message = '';
  catch err
    message = err.message;
  end
end
